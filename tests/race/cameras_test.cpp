#include "game_support/race_fixture.h"
#include "platform/physics/collider.h"
#include "race/cameras.h"

#include <cmath>

namespace strivane::test {
namespace {

using FollowCamera = RaceFixture;

TEST_F(FollowCamera, StartsBehindTheRunnerAndHardlyGlidesUntilTheCountdownEnds) {
    // The share of the way to its place behind the runner that is still left after so long in the countdown.
    const struct {
        double seconds;
        double left;
    } cases[] = {{0, 1}, {1, std::pow(0.999, 50)}, {3, std::pow(0.999, 150)}};

    Enter({});
    Step();
    const camera_monotring& camera = *camera_monotring::Instance;
    const Object& lens = camera.GetObject();
    const Vec3 runner = Where(Local());
    const Vec3 start = runner + Vec3(0, camera.CameraStartingPos.y, camera.CameraStartingPos.z);
    const Vec3 place = runner + camera.CameraOffset;
    const Vec3 middle = runner + kUp * Local().GetObject().Require<CharacterController>().Height() / 2.0f;
    ASSERT_GT(glm::distance(start, place), 1);
    EXPECT_GT(glm::dot(lens.Rotation() * kForward, glm::normalize(middle - start)), 0.99999f);

    double elapsed = 0;
    for (const auto& [seconds, left] : cases) {
        SCOPED_TRACE(seconds);
        StepSeconds(seconds - elapsed);
        elapsed = seconds;
        ASSERT_FALSE(Race().IsRacing);
        EXPECT_EQ(Where(Local()), runner);
        const Vec3 now = lens.Position();
        EXPECT_NEAR(glm::distance(now, place) / glm::distance(start, place), left, 0.003);
        EXPECT_LT(glm::distance(glm::normalize(now - place), glm::normalize(start - place)), 1e-3f);
        EXPECT_GT(glm::dot(lens.Rotation() * kForward, glm::normalize(middle - now)), 0.999f);
    }

    // The end of the countdown.
    Race().IsRacing = true;
    StepSeconds(1.5);
    // Once the race runs it makes up a tenth of the way each step, which leaves it ten steps' run behind its place
    // (it moves before the runner does).
    const Vec3 trailing = Where(Local()) + camera.CameraOffset - lens.Position();
    EXPECT_NEAR(trailing.z, -Local().PlayerSpeed * Clock::kFixedStep * 10, 0.02);
    EXPECT_NEAR(glm::length(trailing), -trailing.z, 0.01);
}

} // namespace
} // namespace strivane::test
