#pragma once

#include "platform/base/service.h"
#include "platform/render/draw_list.h"

namespace strivane {

struct Bitmap;
class Camera;
class EdgeFilter;
class SmoothTarget;
class ViewPainter;

/// Draws the 3D world into the Window, and exists only where that does.
class Renderer : public Service<Renderer> {
public:
    Renderer();
    ~Renderer();

    /// Begins a frame with what the main camera sees, or with black when there is none. It leaves the window's
    /// framebuffer bound with its viewport set, and depth test, culling and blending off, for whatever goes on top.
    void DrawWorld();
    /// Shows the frame, at the pace that Quality asks for.
    void Present();
    /// The frame as drawn so far. Call it before Present.
    Bitmap Screenshot() const;

    /// For ObjectView: draws the camera's view into a framebuffer.
    void DrawView(const Camera& camera, unsigned framebuffer, glm::ivec2 size);

    /// Of the frame so far. Whatever else draws counts its own calls here.
    DrawStatistics statistics;

private:
    void DrawMultisampled(const Camera& camera, glm::ivec2 size);
    void DrawFiltered(const Camera& camera, glm::ivec2 size);

    std::unique_ptr<ViewPainter> _painter;
    std::unique_ptr<SmoothTarget> _target;
    std::unique_ptr<EdgeFilter> _filter;
    bool _verticalSync = true;
};

} // namespace strivane
