#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// The world is left-handed with y up: looking along +z, +x is on the right. Angles are in degrees; a positive turn
// about y takes +z toward +x. Vectors start as zero, rotations and matrices as the identity.

namespace strivane {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : (value > 1 ? 1 : value);
}

/// From `from` at 0 to `to` at 1; the factor is clamped to that range.
template <class T>
constexpr T Lerp(const T& from, const T& to, float factor) {
    return from + (to - from) * Clamp01(factor);
}

/// Turns the shortest way; the factor is clamped to 0..1.
Quat Slerp(const Quat& from, const Quat& to, float factor);

/// Steps toward the target by at most `maxDistance`, never past it.
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxDistance);

/// The rotation about z, then x, then y.
Quat FromEuler(const Vec3& degrees);
/// The inverse of FromEuler, each angle in -180..180.
Vec3 ToEuler(const Quat& rotation);

/// The rotation that takes +z to `direction` without rolling; the identity for a zero direction.
Quat LookRotation(const Vec3& direction);

/// Scales, then rotates, then moves.
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

inline Vec3 TransformPoint(const Mat4& matrix, const Vec3& point) {
    return Vec3(matrix * Vec4(point, 1));
}

bool IsFinite(const Vec3& vector);

} // namespace strivane
