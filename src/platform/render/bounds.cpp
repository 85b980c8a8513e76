/*
 * Culls boxes against the six planes of a view and carries boxes through matrices, working from a
 * box's centre and half size in both.
 */
#include "platform/render/bounds.h"

#include <glm/matrix.hpp>

#include <algorithm>

namespace strivane {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 centre = TransformPoint(matrix, Centre());
    const Vec3 half = Size() * 0.5f;
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {centre - reach, centre + reach};
}

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        // Clip space holds what lies in -w..w on each axis, so a plane is positive inside. Only
        // its sign is used, so it needs no normalising.
        _planes[2 * axis] = rows[3] + rows[axis];
        _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::MayTouch(const Bounds& bounds) const {
    const Vec3 centre = bounds.Centre();
    const Vec3 half = bounds.Size() * 0.5f;
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        // Tests the corner farthest along the plane's normal; if that is outside, the whole box
        // is.
        return glm::dot(Vec3(plane), centre) + glm::dot(glm::abs(Vec3(plane)), half) + plane.w >= 0;
    });
}

} // namespace strivane
