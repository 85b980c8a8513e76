/*
 * Runs the game's own runner clips and their state machine on the boy1 figure. The first test
 * drives the machine through each hit by its parameters, and the second compares the last pose of
 * each fall with the pose of the dazed loop, so that the change from one to the other does not
 * show as a jump.
 */
#include "platform/animation/animator.h"
#include "support/engine_fixture.h"

#include <fmt/core.h>

namespace strivane {
namespace {

using RunnerClips = test::EngineFixture;

TEST_F(RunnerClips, EveryHitLeavesTheRunnerDazedUntilItEndsAndThenRunning) {
    struct Hit {
        std::string trigger;
        std::string flag;
        float wallBlend;
        std::string state;
    };
    // The first two hits share a flag and have no trigger: only HitWallBlend tells them apart,
    // with 0 for Slip and as little as 0.001 for Wall.
    const Hit hits[] = {{"", "IsHitting", 0, "Slip"},
                        {"", "IsHitting", 0.001f, "Wall"},
                        {"StepOnBomb", "IsSteppingOnBomb", 0, "Blasted"},
                        {"HitByDrone", "IsHitByDrone", 0, "Squashed"},
                        {"HitByShadow", "IsHittingByShadow", 0, "Whirled"},
                        {"HitByCar", "IsCarHit", 0, "Thrown"}};
    auto& animator = *Spawn("{include: Runners/boy1, Animator: {animation: runners/machine}}").Get<Animator>();
    animator.SetBool("IsRunning", true);
    // One animator goes through all hits in turn, so each round relies on the one before having
    // ended in Run.
    for (const Hit& hit : hits) {
        SCOPED_TRACE(hit.state);
        Step();
        animator.SetFloat("HitWallBlend", hit.wallBlend);
        animator.SetBool(hit.flag, true);
        if (!hit.trigger.empty()) {
            animator.SetTrigger(hit.trigger);
        }
        Step();
        EXPECT_EQ(animator.StateName(), hit.state);
        // The flag stays set meanwhile, so the runner must wait in Dazed after the fall has ended,
        // until the flag is cleared.
        StepSeconds(3);
        EXPECT_EQ(animator.StateName(), "Dazed");
        animator.SetBool(hit.flag, false);
        StepSeconds(0.5);
        EXPECT_EQ(animator.StateName(), "Run");
    }
    // Posing is what looks up the joints, so it has to run before the log is searched.
    AnimationRunner::Get().Pose();
    EXPECT_FALSE(Logged("has no joint"));
}

TEST_F(RunnerClips, EveryFallEndsWhereTheDazedLoopSits) {
    // Where the runner's figure is, and how it is turned, when the clip has played for so long.
    const auto figureAfter = [&](std::string_view clip, double seconds) {
        // Doubled braces come out of fmt::format as single ones; only the innermost pair is
        // replaced by the clip's name.
        Object& runner = Spawn(fmt::format("{{include: Runners/boy1, Animator: {{animation: runners/{}}}}}", clip));
        StepSeconds(seconds);
        AnimationRunner::Get().Pose();
        const Object& figure = *runner.Find("Look/Figure");
        return std::pair{figure.LocalPosition(), figure.LocalRotation()};
    };
    const auto [seat, seated] = figureAfter("dazed", 0.1);
    for (const std::string_view fall : {"slip", "wall", "blasted", "squashed", "whirled", "thrown"}) {
        SCOPED_TRACE(fall);
        const auto [place, turn] = figureAfter(fall, 2);
        EXPECT_LT(glm::distance(place, seat), 0.01f);
        // A quaternion and its negative are the same rotation, hence the absolute value. A dot
        // product of 0.9995 allows a turn of about 3.6 degrees.
        EXPECT_GT(std::abs(glm::dot(turn, seated)), 0.9995f);
    }
}

} // namespace
} // namespace strivane
