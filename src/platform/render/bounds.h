#pragma once

#include "platform/base/math.h"

#include <array>
#include <limits>

namespace strivane {

/// A box along the axes. It starts empty.
struct Bounds {
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return low.x > high.x; }
    Vec3 Centre() const { return (low + high) * 0.5f; }
    Vec3 Size() const { return high - low; }

    void Add(const Vec3& point) { *this = {glm::min(low, point), glm::max(high, point)}; }
    void Add(const Bounds& other) { *this = {glm::min(low, other.low), glm::max(high, other.high)}; }

    float DistanceTo(const Vec3& point) const { return glm::distance(point, glm::clamp(point, low, high)); }
    /// The box around this one, which is not empty, after the transformation.
    Bounds Transformed(const Mat4& matrix) const;
};

/// The space that a view sees.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& viewProjection);

    /// False only for a box that is wholly outside.
    bool MayTouch(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> _planes;
};

} // namespace strivane
