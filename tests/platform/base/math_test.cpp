/*
 * Checks rotations by what they do, since different angles can stand for one rotation.
 */
#include "platform/base/math.h"

#include <gtest/gtest.h>

namespace strivane {
namespace {

TEST(Math, EulerAnglesReadBackAsTheSameRotation) {
    // The last two have a pitch of 90 degrees up or down, where yaw and roll turn about the same
    // axis and the angles are not unique.
    for (const Vec3& angles : {Vec3(10, 20, 30), Vec3(-70, 170, -120), Vec3(90, 40, 10), Vec3(-90, -25, 60)}) {
        const Quat rotation = FromEuler(angles);
        EXPECT_NEAR(std::abs(glm::dot(rotation, FromEuler(ToEuler(rotation)))), 1, 1e-5);
    }
}

TEST(Math, LookingDownTheRoadPositiveXIsOnTheLeft) {
    EXPECT_NEAR((LookRotation(-kForward) * kRight).x, -1, 1e-5);

    const Vec3 direction = glm::normalize(Vec3(1, -2, -3));
    EXPECT_LT(glm::distance(LookRotation(direction) * kForward, direction), 1e-5);
}

} // namespace
} // namespace strivane
