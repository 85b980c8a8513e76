#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/gl.h"

namespace strivane {

struct Atmosphere;

/// The sun's shadows on a patch of ground ahead of the camera. A texel is a spot of the ground, and holds the height of
/// the highest thing between that spot and the sun; so shadows are equally sharp however low the sun stands.
///
/// The patch moves in leaps, and between them the scenery's shadows are kept: a frame draws only what moves.
class ShadowMap {
public:
    ShadowMap();

    /// Places the patch for a view, and returns the space whose contents cast shadows on it.
    Frustum Place(const Vec3& eye, const Vec3& forward, const Atmosphere& atmosphere, float length);
    void Draw(const DrawList& list, DrawStatistics& statistics);

    const gl::Texture& Heights() const { return _all.heights; }
    /// Takes a point relative to the eye to the texture's coordinates.
    Mat4 LookUp(const Vec3& eye) const;

private:
    struct Layer {
        Layer();
        gl::Texture heights;
        gl::Framebuffer framebuffer;
    };

    /// Takes a point relative to `origin` to -1..1.
    Mat4 ProjectionFrom(const Vec3& origin) const;
    void DrawCasters(const std::vector<DrawItem>& casters, DrawStatistics& statistics) const;
    bool StillLayerHolds(const std::vector<DrawItem>& casters) const;

    gl::Program _program;
    GLint _matrix;
    Layer _still;
    Layer _all;

    Vec3 _centre;
    /// Takes a point relative to the centre to -1..1.
    Mat4 _projection;
    /// What the still layer was drawn with.
    Mat4 _stillProjection{0};
    std::vector<DrawItem> _stillCasters;
};

} // namespace strivane
