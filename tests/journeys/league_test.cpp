#include "support/eventually.h"
#include "support/faulty_proxy.h"
#include "support/journey_steps.h"

#include <gmock/gmock.h>

#include <regex>

namespace strivane::test {
namespace {

/// A player in the league, and a rival in the same group who reads the table from the server.
class LeagueRace : public testing::Test {
protected:
    LeagueRace() {
        ReachMenu(game, "Mira");
        rival.LogIn("rival", "Noor");
        EXPECT_EQ(MirasRow(), "none") << "Mira has no seat before her first race";
    }

    /// Mira's points, wins and losses in the table.
    std::string MirasRow() {
        const Form login{{"PlayFapId", rival.PlayerId()}, {"DisplayName", "Noor"}, {"Order", "Login"}};
        const std::string table = rival.Post("/League.aspx", login).text;
        std::smatch row;
        if (!std::regex_search(table, row,
                               std::regex(R"("NamePlayer":"Mira","Leage":\d+,"P":(\d+),"Win":(\d+),"Lose":(\d+))"))) {
            return "none";
        }
        return row[1].str() + " " + row[2].str() + " " + row[3].str();
    }

    /// From the menu into a league race against the bot, which takes over when nobody comes.
    void StartRace() { game.Run("match Game\n until scene Game 15\n until gone PanelGame 3.1\n until audible go 10"); }

    TempDir folder;
    TestServer server{kNoTutorials};
    DrivenGame game{folder / "mira", On(server)};
    TestClient rival{server.Url()};
};

TEST_F(LeagueRace, APlayerWhoLeavesWhileBehindLosesAsInAFinishedRace) {
    StartRace();
    game.Run("warp 620\n fire Turbo\n until visible Result\n until tappable HomeBtn\n tap HomeBtn\n until scene Main");
    const std::string won = MirasRow();
    ASSERT_THAT(won, testing::EndsWith(" 1 0"));
    const int points = std::stoi(won);
    ASSERT_GT(points, 0);

    StartRace();
    // The bot 20 m ahead.
    game.Run("wait 1\n warp 100 20");
    game.Run("tap btnShowPauseMenus\n tap btnExit\n until visible \"If you leave now, you give up this race. Leave?\" "
             "1\n tap "
             "ButtonOk\n"
             "until scene Main\n wait 1");
    EXPECT_EQ(MirasRow(), std::to_string(points - 1) + " 1 1");

    // A race that has ended costs nothing more when it is left.
    StartRace();
    game.Run("warp 620\n fire Turbo\n until visible Result\n until tappable HomeBtn\n tap HomeBtn\n until scene Main\n "
             "wait 1");
    EXPECT_EQ(MirasRow(), std::to_string(2 * points - 1) + " 2 1");
}

TEST_F(LeagueRace, AGameKilledWhileBehindLosesAtItsNextStartAndAFinishedRaceCountsOnce) {
    StartRace();
    game.Run("wait 1\n warp 100 20");
    game.Kill();
    EXPECT_EQ(MirasRow(), "none");

    DrivenGame again(folder / "mira", On(server));
    ReturnToMenu(again);
    ASSERT_TRUE(Eventually([&] { return MirasRow() == "0 0 1" || (again.Run("wait 0.1"), false); })) << MirasRow();
    EXPECT_THAT(again.Try("pref LeagueRaceUnderWay").error, testing::HasSubstr("nothing is stored"));

    // Lost to the end, and the game killed at once.
    again.Run("match Game\n until scene Game 15\n until gone PanelGame 3.1\n until audible go 10\n warp 620 30\n "
              "until visible LoserUI");
    again.Kill();
    DrivenGame third(folder / "mira", On(server));
    ReturnToMenu(third);
    third.Run("wait 2");
    EXPECT_EQ(MirasRow(), "0 0 2");
    third.Run("tap OnlineModeButton\n until tappable PlayNowButton\n wait 1");
    EXPECT_EQ(MirasRow(), "0 0 2");
}

TEST_F(LeagueRace, ALossWhoseWordTheLineLostIsStillToldAfterTheRaceThatFollows) {
    game.Kill();
    FaultyProxy proxy(server.Port());
    DrivenGame cut(folder / "mira", {"--server", proxy.Url()});
    ReturnToMenu(cut);
    const std::string toMenu = "until tappable HomeBtn\n tap HomeBtn\n until scene Main\n wait 1";

    // Behind, the league is cut off until the race is lost and the menu is back.
    proxy.Spoil("/League.aspx", FaultyProxy::Fault::Refuse);
    cut.Run("match Game\n until scene Game 15\n until gone PanelGame 3.1\n until audible go 10\n warp 620 30\n "
            "until visible Result\n " +
            toMenu);
    EXPECT_EQ(MirasRow(), "none");

    proxy.Spoil("", FaultyProxy::Fault::None);
    cut.Run("match Game\n until scene Game 15\n until gone PanelGame 3.1\n until audible go 10\n warp 620\n fire "
            "Turbo\n until visible Result\n " +
            toMenu);
    ASSERT_TRUE(Eventually([&] { return MirasRow().ends_with(" 1 1") || (cut.Run("wait 0.1"), false); })) << MirasRow();
    EXPECT_THAT(cut.Try("pref LeagueRaceUnderWay").error, testing::HasSubstr("nothing is stored"));
}

} // namespace
} // namespace strivane::test
