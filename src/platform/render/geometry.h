#pragma once

#include "platform/render/bounds.h"

#include <glm/mat3x3.hpp>

#include <cstdint>
#include <vector>

namespace strivane {

/// The surface of one shape. A triangle faces the way that cross(b - a, c - a) points.
struct Geometry {
    struct Point {
        Vec3 position;
        Vec3 normal;
    };
    using Triangle = std::array<std::uint32_t, 3>;

    std::vector<Point> points;
    std::vector<Triangle> triangles;

    std::uint32_t NextIndex() const { return static_cast<std::uint32_t>(points.size()); }
    /// Faces it the way of its points' normals, whatever their order, and drops one that has no area.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Covers the latest points, which are rows of `columns`. With `wrap` the last column joins the first.
    void AddGrid(std::uint32_t first, std::uint32_t columns, bool wrap);
    /// Adds a flat, convex face.
    void AddFace(const std::vector<Vec3>& corners, const Vec3& normal);

    /// Not of unit length.
    Vec3 FacingOf(const Triangle& triangle) const;
    Bounds Extent() const;

    void Transform(const Mat4& matrix);
    /// Scales x and z, from 1 at the lowest point to `top` at the highest.
    void Taper(Vec2 top);
};

/// Keeps normals upright under a matrix that stretches or mirrors. It does not keep their length.
glm::mat3 NormalMatrix(const Mat4& matrix);
bool Mirrors(const Mat4& matrix);

// The makers. Corners of an outline that turn gently are shaded smoothly, the others as edges.

/// Centred. Edges are rounded by `radius`, in `steps` strips each.
Geometry MakeBox(const Vec3& size, float radius, int steps);
/// Turns a profile of (radius, height) about y. The outside is on the right of the profile's way: list it from the
/// bottom up. An arc of less than 360 degrees is centred on +z.
Geometry MakeLathe(const std::vector<Vec2>& profile, int sides, float arc = 360);
/// Pulls an outline in x and y, which does not cross itself, out to a depth centred on z = 0.
Geometry MakePrism(std::vector<Vec2> outline, float depth, float bevel);
/// A pipe with closed ends, whose radius changes evenly from the first point to the last.
Geometry MakeTube(const std::vector<Vec3>& path, float startRadius, float endRadius, int sides);
/// A curve through the points, with `steps` stretches from each to the next.
std::vector<Vec3> SmoothPath(const std::vector<Vec3>& path, int steps);

} // namespace strivane
