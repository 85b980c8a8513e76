/*
 * Drives one game at a time through the controls of a race: countdown, emojis, powers, the prompt
 * before leaving, and pause. The fixture puts an empty scene in place of the menu, so the tests
 * start races by command and only check that the way out reaches scene Main. Progress is read from
 * positions, where running ahead lowers z.
 */
#include "support/driven_game.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace strivane::test {
namespace {

/// Races on their own, with a bare scene in the menu's place.
class HudJourney : public testing::Test {
protected:
    // Runs while the game member is being built, so the scene is on disk before the game starts.
    // The folder must therefore be declared first.
    static std::vector<std::string> WithBareMenu(const TempDir& folder) {
        folder.Write("content/scenes/Main.yaml", "children: []");
        return {"--content", folder / "content", "--scene", "Main"};
    }

    TempDir folder;
    DrivenGame game{folder / "player", WithBareMenu(folder)};
};

TEST_F(HudJourney, ATurboWinsADailyChallengeAndHomeLeadsBack) {
    game.Run(R"(
        race Istanbul daily
        go countdown
        until audible countdown 1
        until audible go 4
        until tappable btnEmoj 2
        tap btnEmoj
        wait 0.4
        tap Emojpanel/Emoji3
        until visible OwnEmoji/Emoji3 1
        until tappable btnEmoj 2
        warp 1262
        tap btnPower
        fits
        tap btnSpeed
        until visible "You win!" 5
        wait 1
        fits
        until visible Result 3
        until tappable HomeBtn
        fits
        tap HomeBtn
        until scene Main 1
    )");
    EXPECT_EQ(game.Pref("CurrentDailyChallenge"), "2");
}

TEST_F(HudJourney, LeavingARaceIsAskedFirstWhileItGoesOn) {
    game.Run("race Game\n go\n tap btnShowPauseMenus\n tap btnExit\n wait 1\n tap \"Cancel\"");
    // One second with the prompt open must have carried the player past -30.
    EXPECT_LT(game.Where("Player").z, -30);
    game.Run("tap btnExit\n tap \"Yes\"\n until scene Main 1");
}

TEST_F(HudJourney, TheEndlessRunStartsByItselfAndPauses) {
    game.Run("race Game endless\n until visible \"1\" 3\n until gone CounterStart 3\n wait 0.5\n tap PauseBtn\n fits");
    const float pausedAt = game.Where("FollowCamera").z;
    game.Run("wait 1");
    // Exact equality is meant: a paused camera may not move at all.
    EXPECT_EQ(game.Where("FollowCamera").z, pausedAt);
    game.Run("tap ContinieoBtn\n wait 0.5");
    EXPECT_LT(game.Where("FollowCamera").z, pausedAt - 2);

    game.Run("tap PauseBtn\n tap ExitBtn\n until scene Main 1");
    // The race before was left while paused. A new countdown that runs out shows that the pause
    // did not carry over.
    game.Run("race Game endless\n until gone CounterStart 5");
}

} // namespace
} // namespace strivane::test
