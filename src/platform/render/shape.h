#pragma once

#include "platform/render/geometry.h"
#include "wire/describe.h"

#include <optional>

namespace strivane {

enum class ShapeKind { Box, Sphere, Dome, Capsule, Cylinder, Cone, Torus, Lathe, Prism, Tube, Quad, Disc, Halo };
STRIVANE_ENUM(ShapeKind, Box, Sphere, Dome, Capsule, Cylinder, Cone, Torus, Lathe, Prism, Tube, Quad, Disc, Halo)

/// A side of a shape in its own space. Its front looks along +z.
enum class Side { Left, Right, Bottom, Top, Back, Front };
STRIVANE_ENUM(Side, Left, Right, Bottom, Top, Back, Front)

/// The form of one shape of a model. docs/models.md describes the fields.
struct Shape {
    std::optional<ShapeKind> shape;
    Vec3 size{1};
    float round = 0;
    Vec2 taper{1};
    float radius = 0.5f;
    float thickness = 0.1f;
    float depth = 0.1f;
    float arc = 360;
    std::vector<Vec2> points;
    std::vector<Vec3> path;
    int smooth = 1;
    int sides = 0;
    bool stand = false;
    std::vector<Side> omit;

    /// What is wrong with the fields; empty if nothing is.
    std::string_view Mistake() const;
    /// For a shape without a mistake. `detail` multiplies the number of sides that suits its size.
    Geometry Tessellate(float detail) const;

    STRIVANE_FIELDS(Shape, shape, size, round, taper, radius, thickness, depth, arc, points, path, smooth, sides, stand,
                    omit)
};

} // namespace strivane
