/*
 * Follows one player through gifts, the daily event and the league as time passes on the server. A
 * test acts in the game, closes it, restarts the server with its clock moved on and opens the same
 * folder again. Gold, labels and buttons then show what the new day has opened, paid or locked.
 */
#include "support/journey_steps.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace strivane::test {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// A named player who comes back as the server's days pass.
class ComingBack : public testing::Test {
protected:
    ComingBack() {
        game.emplace(folder / "player", On(server));
        ReachMenu(*game, "Mira");
    }

    /// Starts the game again, this long after the first visit.
    void Return(std::chrono::seconds later) {
        // The old game must let go of the folder before the new one opens it. The offsets do not
        // add up: 24h - 50s followed by 24h + 1s moves the clock on by 51 seconds.
        game.reset();
        server.Start(later);
        game.emplace(folder / "player", On(server));
        game->Run("until scene Main");
    }

    int Gold() { return std::stoi(game->Pref("Gold")); }

    TempDir folder;
    TestServer server{kNoTutorials};
    std::optional<DrivenGame> game;
};

TEST_F(ComingBack, AGiftInItsLastMinuteReadsAMinuteAndThenOpens) {
    game->Run("tap DailyGiftButton\n wait 0.1\n tap Day0\n tap OkButton");
    // Less the few seconds that the game takes to come back.
    Return(24h - 50s);
    // Under 50 seconds are left, which must read as one minute and not as none.
    EXPECT_THAT(game->Run("screen"), HasSubstr("DailyGiftNext/Label \"0H:1M\""));
    Return(24h + 1s);
    EXPECT_TRUE(game->Shows("DailyGiftNow"));
    EXPECT_FALSE(game->Shows("DailyGiftNext"));
}

TEST_F(ComingBack, AGiftCycleWithMissedDays) {
    const auto take = [&](int day) { game->Run(fmt::format("wait 0.1\n fits\n tap Day{}\n tap OkButton", day)); };
    game->Run("tap DailyGiftButton");
    take(0);
    game->Run("tap DailyGiftButton");
    EXPECT_FALSE(game->Shows("DailyGiftUI"));

    // Days 1 and 2 have been missed by now. Day 2 is made up for with a video, and day 3 is taken
    // as usual.
    Return(3 * 24h);
    const int gold = Gold();
    game->Run("tap Day2/AdsGiftButton\n until tappable CloseAdvert\n tap CloseAdvert\n wait 6");
    EXPECT_EQ(Gold(), gold) << "a video that is closed early earns nothing";
    game->Run("tap Day2/AdsGiftButton\n until tappable OkButton\n tap OkButton");
    EXPECT_EQ(Gold(), gold + 150);
    EXPECT_THAT(game->Run("screen"), testing::Not(HasSubstr("H:-")));
    game->Run("tap DailyGiftButton");
    take(3);

    for (const int day : {13, 20}) {
        Return(day * 24h + 1h);
        take(day);
    }
    // The cycle has 21 days, 0 to 20, so day 21 is day 0 of the next one.
    Return(21 * 24h + 1h);
    take(0);
    // The gold was read on day 3, before the video: the video gave 150, and the gifts of days 3,
    // 13, 20 and 0 add 100 between them.
    EXPECT_EQ(Gold(), gold + 150 + 100);
}

using ComingBackLong = ComingBack;

TEST_F(ComingBackLong, EveryDayOfACyclePays) {
    // A gift may be gold, diamonds or an item, so the three are joined and a change in any of them
    // counts as pay.
    const auto belongings = [&] { return game->Pref("Gold") + game->Pref("Diamond") + game->Pref("ItemPlayer"); };
    game->Run("tap DailyGiftButton");
    for (int day = 0; day < 21; ++day) {
        const std::string before = belongings();
        game->Run(fmt::format("wait 0.1\n tap Day{}\n tap OkButton", day));
        EXPECT_NE(belongings(), before) << day;
        Return((day + 1) * 24h + 1h);
    }
}

TEST_F(ComingBack, AWonLevelPaysAndLocksTheLadderForADay) {
    const int gold = Gold();
    // The warp stops 13 short of the line at 651, and both boosts are used before the win.
    game->Run(R"(
        tap DailyEventButton
        tap Card5/RewardBtn
        until visible "Turbo" 1
        back
        tap GoButton
        until audible go 60
        until tappable btnPower
        warp 638
        tap btnPower
        tap btnSpeed
        until visible "You win!" 10
        until tappable HomeBtn
        tap HomeBtn
        until scene Main
        tap YouWillGetUI/Dialog/Content/ButtonOk
        until visible DailyEventClock 1
    )");
    EXPECT_EQ(Gold(), gold + 100);
    EXPECT_NE(game->Try("tap DailyEventButton").error, "");

    Return(25h);
    game->Run("back\n tap DailyEventButton");
    EXPECT_THAT(game->Run("screen"), HasSubstr("LevelText \"2\""));
}

TEST_F(ComingBack, ALeagueThatHasEndedPaysOnce) {
    game->Run("tap OnlineModeButton\n until gone WaitLoading\n fits");
    const int gold = Gold();

    // The sum is the same after both visits: the first shows RewardUI and pays 400, and a second
    // payment an hour later would make it 800.
    for (const auto later : {4 * 24h, 4 * 24h + 1h}) {
        Return(later);
        game->Run("back\n tap OnlineModeButton\n until gone WaitLoading");
        EXPECT_EQ(game->Shows("RewardUI"), later == 4 * 24h);
        EXPECT_EQ(Gold(), gold + 400);
    }
}

TEST_F(ComingBack, ARivalOfTheLeagueIsAddedAsAFriend) {
    TestClient rival(server.Url());
    rival.LogIn("rival", "Noor");
    // Enters the rival in the league, so that Noor has a row to tap beside Mira's.
    rival.Post("/League.aspx", {{"PlayFapId", rival.PlayerId()}, {"DisplayName", "Noor"}, {"Order", "Login"}});

    const std::string tapRow = "tap LegaUI/Dialog/Content/List/View/Rows/";
    game->Run("tap OnlineModeButton\n until tappable GroupLegaButton\n tap GroupLegaButton\n" + tapRow + "Mira");
    EXPECT_FALSE(game->Shows("AddFriend"));
    game->Run(tapRow + "Noor\n fits\n tap AddFriend\n wait 1\n" + tapRow + "Noor");
    EXPECT_FALSE(game->Shows("AddFriend"));
    // Asked from the rival's side, to show that the request reached the server and did not merely
    // hide the button.
    const Form asks{{"PlayFapId", rival.PlayerId()}, {"DisplayName", "Noor"}, {"Order", "Receive"}};
    EXPECT_THAT(rival.Post("/Friends.aspx", asks).text, HasSubstr("Mira"));
}

} // namespace
} // namespace strivane::test
