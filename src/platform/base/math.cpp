/*
 * Vector and rotation helpers over glm. FromEuler sets the order of the angles, ToEuler reads them
 * back from the matrix in that same order, and LookRotation goes through FromEuler with no roll.
 */
#include "platform/base/math.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace strivane {

Quat Slerp(const Quat& from, const Quat& to, float factor) {
    return glm::normalize(glm::slerp(from, to, Clamp01(factor)));
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // The test for 0 keeps a negative maxDistance from dividing by zero when both points coincide.
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

Quat FromEuler(const Vec3& degrees) {
    const Vec3 radians = glm::radians(degrees);
    // The rightmost factor acts first.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Column 2 is where +z ends up: its y is minus the sine of the pitch, and its horizontal
    // length the cosine.
    const float level = std::hypot(m[2].x, m[2].z);
    const float pitch = std::atan2(-m[2].y, level);
    if (level < 1e-4f) {
        // Looking straight up or down, yaw and roll turn about the same axis: yaw takes all of it.
        return glm::degrees(Vec3(pitch, std::atan2(-m[0].z, m[0].x), 0));
    }
    return glm::degrees(Vec3(pitch, std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)));
}

Quat LookRotation(const Vec3& direction) {
    const float level = std::hypot(direction.x, direction.z);
    // A positive pitch tips +z downward, hence the minus: straight up gives -90.
    return FromEuler(glm::degrees(Vec3(std::atan2(-direction.y, level), std::atan2(direction.x, direction.z), 0)));
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

bool IsFinite(const Vec3& vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

} // namespace strivane
