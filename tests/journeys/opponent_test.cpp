/*
 * Drives two game clients against one test server through a shared race and checks what they show
 * of each other and how the server scores it. The fixture takes both players to the menu; a test
 * then calls StartRace, which matches them and waits until both runners are moving, and from there
 * the two games are advanced together. A third client, which plays no race, reads the league
 * table, so the score is checked as the server tells it. Games are closed and started again on the
 * same data folder to see what the next start makes of an unfinished race.
 */
#include "support/eventually.h"
#include "support/journey_steps.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <optional>
#include <regex>

namespace strivane::test {
namespace {

using testing::HasSubstr;

// The inner quotes belong to the target: a quoted target is a text on the screen, an unquoted one
// the name of an object.
constexpr const char* kOpponentLeft = "\"Your opponent has left the race. You win!\"";

std::string PictureOf(DrivenGame& game, std::string_view target) {
    return game.Run(fmt::format("picture {}", target));
}

/// Two players of one league on one server, rich enough for a character of
/// their own. Ann enters the room first, and so is its master.
class Rivals : public testing::Test {
protected:
    Rivals() {
        ReachMenu(ann, "Ann");
        ReachMenu(*bob, "Bob");
        onlooker.LogIn("onlooker", "Noor");
    }

    /// Buys the character in the shop and runs with it.
    static void Choose(DrivenGame& game, std::string_view character) {
        // The purchase is confirmed with ButtonOk before the character is selected. The numbered
        // {0} puts the one argument into both paths.
        game.Run(fmt::format("tap Shop/CharacterButton\n tap {0}/IsBought\n tap "
                             "ButtonOk\n tap {0}/IsSelected\n back",
                             character));
        EXPECT_EQ(game.Pref("CurrentPlayer"), character);
    }

    // The test:: is needed here and below, because the member hides the free function of the same
    // name.
    void PlayBoth(double seconds) { test::PlayBoth(ann, *bob, seconds); }
    [[nodiscard]] bool PlayBothUntil(const std::function<bool()>& condition) {
        return test::PlayBothUntil(ann, *bob, condition);
    }

    // Waiting for Ann's "Room Ready" before Bob asks for a match is what makes her the first in
    // the room. A failed ASSERT leaves just this function, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void StartRace() {
        for (DrivenGame* game : {&ann, &*bob}) {
            game->Run("match Game");
            ASSERT_TRUE(PlayUntil(*game, [&] { return game->Shows("\"Room Ready\""); }));
        }
        // Runners move towards negative z, so -26 counts as running and -25 does not. Has is asked
        // first, since the runner may not exist yet.
        const auto runs = [](DrivenGame& game, const char* name) {
            return Has(game, name) && game.Where(name).z < -25.5;
        };
        ASSERT_TRUE(PlayBothUntil([&] { return runs(ann, "Ann") && runs(*bob, "Bob"); }));
    }

    /// The player's points, wins and losses, as the server tells them to another
    /// player of the league.
    std::string Row(std::string_view name) {
        // Logging in again brings back the league table. The text is kept in a variable because
        // the matches in row point into it.
        const Form login{{"PlayFapId", onlooker.PlayerId()}, {"DisplayName", "Noor"}, {"Order", "Login"}};
        const std::string table = onlooker.Post("/League.aspx", login).text;
        std::smatch row;
        // The name goes into the pattern as it stands, so it must hold no regex characters. A row
        // with "P":2,"Win":1,"Lose":0 comes back as "2 1 0".
        const std::regex pattern(
            fmt::format(R"("NamePlayer":"{}","Leage":\d+,"P":(\d+),"Win":(\d+),"Lose":(\d+))", name));
        if (!std::regex_search(table, row, pattern)) {
            return "none";
        }
        return row[1].str() + " " + row[2].str() + " " + row[3].str();
    }

    // The folder and the server are declared before the games, so they are there when the games
    // start and are destroyed after them.
    TempDir folder;
    TestServer server{R"(
        titleData: {IsTutorial: 0}
        starterGift: {Gold: 2000, Diamond: 200}
    )"};
    DrivenGame ann{folder / "ann", On(server)};
    // Optional, so that a test can end Bob's game and start another in its place.
    std::optional<DrivenGame> bob{std::in_place, folder / "bob", On(server)};
    TestClient onlooker{server.Url()};
};

TEST_F(Rivals, EachSeesTheOthersOwnCharacterOnTheBarTheTagAndTheResult) {
    Choose(ann, "girl1");
    Choose(*bob, "girl2");
    ASSERT_NO_FATAL_FAILURE(StartRace());

    struct Side {
        DrivenGame& game;
        std::string own, theirs, opponent;
    };
    const Side sides[] = {{ann, "girl1", "girl2", "Bob"}, {*bob, "girl2", "girl1", "Ann"}};
    for (const Side& side : sides) {
        EXPECT_THAT(side.game.Log(), HasSubstr("The opponent runs as " + side.theirs));
        EXPECT_THAT(PictureOf(side.game, "player1/Travel/Knob/Portrait"), HasSubstr("portraits/" + side.own + "."));
        EXPECT_THAT(PictureOf(side.game, "player2/Travel/Knob/Portrait"), HasSubstr("portraits/" + side.theirs + "."));
        EXPECT_THAT(PictureOf(side.game, side.opponent + "/PlayerContainer/PlayerCanvas/Canvas/ImageMask/PP"),
                    HasSubstr("portraits/" + side.theirs + "."));
    }

    // Moves Bob far ahead so that the race need not be run in full; the result must then appear in
    // both games.
    bob->Run("warp 651");
    ASSERT_TRUE(PlayBothUntil([&] { return ann.Shows("Result") && bob->Shows("Result"); }));
    for (const Side& side : sides) {
        side.game.Run("until visible Opponent/Avatar/Portrait\n until tappable HomeBtn");
        EXPECT_THAT(PictureOf(side.game, "Player/Avatar/Portrait"), HasSubstr("portraits/" + side.own + "."));
        EXPECT_THAT(PictureOf(side.game, "Opponent/Avatar/Portrait"), HasSubstr("portraits/" + side.theirs + "."));
    }
}

TEST_F(Rivals, APlayerWhoKillsTheGameWhileBehindLosesAtItsNextStartAndTheOtherWinsThoughNotThere) {
    ASSERT_NO_FATAL_FAILURE(StartRace());
    ann.Run("warp 100");
    // Ahead means a smaller z: with Bob at -60, Ann must be below -110. Bob's own game is asked,
    // so it already knows that he is behind when it is killed.
    ASSERT_TRUE(PlayBothUntil([&] { return bob->Where("Ann").z < bob->Where("Bob").z - 50; }));
    bob->Kill();
    ASSERT_TRUE(PlayUntil(ann, [&] { return ann.Shows(kOpponentLeft); }));
    // Ann closes her game too, before she has read of her win.
    ann.Kill();
    // Neither game has reported yet, so the table has no row for either player.
    EXPECT_EQ(Row("Ann"), "none");
    EXPECT_EQ(Row("Bob"), "none");

    DrivenGame annAgain(folder / "ann", On(server));
    ReturnToMenu(annAgain);
    ASSERT_TRUE(PlayUntil(annAgain, [&] { return Row("Ann") == "2 1 0"; })) << Row("Ann");
    // Same folder as before, so this start finds what the killed game left behind.
    bob.emplace(folder / "bob", On(server));
    ReturnToMenu(*bob);
    ASSERT_TRUE(PlayUntil(*bob, [&] { return Row("Bob") == "0 0 1"; })) << Row("Bob");
    // Visiting the league screen must not count the loss a second time.
    bob->Run("tap OnlineModeButton\n until tappable PlayNowButton\n wait 1");
    EXPECT_EQ(Row("Bob"), "0 0 1");
    EXPECT_EQ(Row("Ann"), "2 1 0");
}

} // namespace
} // namespace strivane::test
