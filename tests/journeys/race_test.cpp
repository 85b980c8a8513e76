/*
 * Steers a runner by swipes, then lets the autopilot run a later race in the same game.
 */
#include "support/driven_game.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace strivane::test {
namespace {

TEST(RaceJourney, SwipesSteerTheRunnerAndTheAutopilotTakesOverInALaterRace) {
    const TempDir folder;
    DrivenGame game(folder / "player", {"--scene", "Controls"});
    game.Run("race Istanbul\ngo\nswipe left\nswipe left\nwait 1\nswipe up\nwait 0.4");
    // Two swipes left end at x 2.1; 0.4 seconds after the swipe up the runner is still in the air.
    EXPECT_NEAR(game.Where("Player").x, 2.1, 0.01);
    EXPECT_GT(game.Where("Player").y, 2);

    game.Run("autopilot on\nrace Game\ngo\nwait 60");
    EXPECT_LT(game.Where("Player").z, -380) << "left to itself it is held up long before";
    EXPECT_NE(game.Try("race Nowhere").error, "");
}

} // namespace
} // namespace strivane::test
