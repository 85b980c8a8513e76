/*
 * Builds and reshapes triangle meshes, keeping each triangle's winding in agreement with its
 * points' normals. AddGrid and AddFace pass their triangles through AddTriangle, which settles the
 * winding, so the points and normals must be there first.
 */
#include "platform/render/geometry.h"

namespace strivane {
namespace {

Vec3 UnitOrUp(const Vec3& vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : kUp;
}

} // namespace

void Geometry::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    constexpr float kLeastArea = 1e-8f;
    const Vec3 facing = FacingOf({a, b, c});
    // The length is twice the area. Slivers and triangles with coinciding corners, as at the tip
    // of a cone, are dropped.
    if (glm::length(facing) > kLeastArea) {
        const bool agrees = glm::dot(facing, points[a].normal + points[b].normal + points[c].normal) >= 0;
        triangles.push_back(agrees ? Triangle{a, b, c} : Triangle{a, c, b});
    }
}

// Takes all points from `first` to the last as rows, so nothing else may be added after them
// beforehand. With wrap, the last column joins the first: of 4, column 3 meets column 0.
void Geometry::AddGrid(std::uint32_t first, std::uint32_t columns, bool wrap) {
    for (std::uint32_t row = first; row + columns < NextIndex(); row += columns) {
        for (std::uint32_t column = 0; column < (wrap ? columns : columns - 1); ++column) {
            const std::uint32_t here = row + column;
            const std::uint32_t beside = row + (column + 1) % columns;
            AddTriangle(here, beside, beside + columns);
            AddTriangle(here, beside + columns, here + columns);
        }
    }
}

// Fans out from the first corner, so the corners must go round a convex outline. Five corners give
// three triangles.
void Geometry::AddFace(const std::vector<Vec3>& corners, const Vec3& normal) {
    const std::uint32_t first = NextIndex();
    for (const Vec3& corner : corners) {
        points.push_back({corner, normal});
    }
    for (std::uint32_t i = first + 2; i < NextIndex(); ++i) {
        AddTriangle(first, i - 1, i);
    }
}

Vec3 Geometry::FacingOf(const Triangle& triangle) const {
    const Vec3& a = points[triangle[0]].position;
    return glm::cross(points[triangle[1]].position - a, points[triangle[2]].position - a);
}

Bounds Geometry::Extent() const {
    Bounds bounds;
    for (const Point& point : points) {
        bounds.Add(point.position);
    }
    return bounds;
}

void Geometry::Transform(const Mat4& matrix) {
    const glm::mat3 forNormals = NormalMatrix(matrix);
    for (Point& point : points) {
        point = {TransformPoint(matrix, point.position), UnitOrUp(forNormals * point.normal)};
    }
    // Mirroring turns the triangles inside out, and the swap turns them back.
    if (Mirrors(matrix)) {
        for (Triangle& triangle : triangles) {
            std::swap(triangle[1], triangle[2]);
        }
    }
}

void Geometry::Taper(Vec2 top) {
    // A top of no width would have no normals.
    constexpr float kNarrowest = 0.002f;
    const Bounds extent = Extent();
    // Also catches an empty geometry, whose extent has a negative size.
    if (extent.Size().y <= 0) {
        return;
    }
    // A top of 0.5 on a height of 2 gives -0.25, so halfway up the scale is 0.75.
    const Vec2 slope = (glm::max(top, kNarrowest) - 1.0f) / extent.Size().y;
    for (auto& [position, normal] : points) {
        const Vec2 scale = 1.0f + slope * (position.y - extent.low.y);
        const Vec2 across = Vec2(normal.x, normal.z) / scale;
        // Needs the position as it was before scaling, so this comes before the next step.
        normal = UnitOrUp({across.x, normal.y - glm::dot(across * slope, Vec2(position.x, position.z)), across.y});
        position *= Vec3(scale.x, 1, scale.y);
    }
}

// Cofactors match the inverse transpose up to scale without dividing by the determinant. The
// results are not of unit length.
glm::mat3 NormalMatrix(const Mat4& matrix) {
    const glm::mat3 m(matrix);
    const glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
    return Mirrors(matrix) ? -cofactors : cofactors;
}

bool Mirrors(const Mat4& matrix) {
    return glm::dot(glm::cross(Vec3(matrix[0]), Vec3(matrix[1])), Vec3(matrix[2])) < 0;
}

} // namespace strivane
