#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/gl.h"

#include <functional>

namespace strivane {

struct Atmosphere;

/// The sun's shadows on a patch of ground ahead of the camera. A texel is a spot of the ground, and holds the height of
/// the highest thing between that spot and the sun; so shadows are equally sharp however low the sun stands.
///
/// The patch moves in leaps, and between them the scenery's shadows are kept: a frame draws only what moves, and
/// restores the scenery's shadows only where something moving was or is.
class ShadowMap {
public:
    ShadowMap();

    /// Places the patch for a view, and returns the space whose contents cast shadows on it.
    Frustum Place(const Vec3& eye, const Vec3& forward, const Atmosphere& atmosphere, float length);
    /// Calls `beforeMoving`, if any, once the still casters' shadows are in place and before the moving casters are
    /// drawn; it may bind another framebuffer and program.
    void Draw(const DrawList& list, DrawStatistics& statistics, const std::function<void()>& beforeMoving = {});

    const gl::Texture& Heights() const { return _all.heights; }
    /// Takes a point relative to the eye to the texture's coordinates.
    Mat4 LookUp(const Vec3& eye) const;

private:
    /// Texels from `low` up to, not including, `high`; never empty.
    struct Texels {
        glm::ivec2 low;
        glm::ivec2 high;

        int Area() const { return (high.x - low.x) * (high.y - low.y); }
        bool Overlaps(const Texels& other) const {
            return glm::all(glm::lessThan(low, other.high)) && glm::all(glm::lessThan(other.low, high));
        }
        /// The least rectangle that holds both.
        Texels With(const Texels& other) const { return {glm::min(low, other.low), glm::max(high, other.high)}; }
    };
    /// Rectangles apart from each other, a few at most.
    using Footprints = std::vector<Texels>;

    struct Layer {
        Layer();
        gl::Texture heights;
        gl::Framebuffer framebuffer;
    };

    /// Takes a point relative to `origin` to -1..1.
    Mat4 ProjectionFrom(const Vec3& origin) const;
    /// Where the shadows of these may fall.
    Footprints FootprintsOf(const std::vector<DrawItem>& casters) const;
    /// Adds a rectangle, and merges those that then overlap or are too many.
    static void Include(Footprints& footprints, Texels texels);
    /// In parts, a software GL fills the first of them while the rest are placed.
    void DrawCasters(const std::vector<DrawItem>& casters, DrawStatistics& statistics, bool inParts) const;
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
    /// Where the moving casters of the last frame drew: there alone the other layer differs from the still one.
    Footprints _moved;
};

} // namespace strivane
