/*
 * Plays online races from the room to the result: alone against the bot, between two games, over a
 * poor line, and with an opponent or the server gone. TwoPlayers holds the shared path, in which
 * Meet brings both into one room and StartRace goes on until both run. Ann enters first and is the
 * master, which decides who wins a dead heat. Bob's traffic passes through a line that the tests
 * can delay, thin out or hold. Both games have to be played in turn, because a silent one would
 * lose its connection.
 */
#include "support/eventually.h"
#include "support/journey_steps.h"
#include "support/poor_line.h"
#include "support/raw_match_peer.h"

#include <boost/algorithm/string/trim.hpp>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <ranges>

namespace strivane::test {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

// The inner quotes belong to the target: a quoted target is looked up by its text, a bare one such
// as Result by its object name.
constexpr const char* kOpponentLeft = "\"Your opponent has left the race. You win!\"";
constexpr const char* kConnectionLost = "\"The connection to the race was lost.\"";

[[nodiscard]] bool PlayUntilShown(DrivenGame& game, std::string_view target) {
    return PlayUntil(game, [&] { return game.Shows(target); });
}

// Call it last, because it leaves the race for the menu. There it also checks that the room object
// has not outlived the race.
void ExpectResult(DrivenGame& game, bool won, std::string_view opponent) {
    game.Run("until visible Result\n until visible OpponentName\n until tappable HomeBtn\n fits");
    EXPECT_TRUE(Has(game, won ? "SpriteStatusPlayer/WinnerBGSprite" : "SpriteStatusPlayer/LoseBGSprite"));
    EXPECT_THAT(game.Run("screen"), HasSubstr(fmt::format("OpponentName \"{}\"", opponent)));
    game.Run("tap HomeBtn\n until scene Main");
    EXPECT_FALSE(Has(game, "MatchRoom"));
}

TEST(MatchJourney, AloneAPlayerRacesTheBotWithOrWithoutTheService) {
    const TempDir folder;
    TestServer server(kNoTutorials);
    DrivenGame game(folder / "ann", On(server));
    ReachMenu(game, "Ann");

    // The daily race is still in the versus scene after 4.5 seconds and must be in the race within
    // 1 more. The ordinary match below gets the same check at 9.5, so there the bot takes over
    // about 5 seconds later.
    game.Run("match Game daily\n wait 4.5\n until scene SyncScean 0\n fits\n until scene Game 1");
    game.Run(
        "until gone PanelGame 3.1\n wait 5\n warp 648\n until visible Result\n until tappable HomeBtn\n tap HomeBtn");

    game.Run(
        "match Istanbul\n until visible \"Room Ready\"\n wait 9.5\n until scene SyncScean 0\n until scene Istanbul 1");
    // The race scene is already loaded, so countdown, race and result have to work without the
    // server.
    server.Kill();
    game.Run("until gone PanelGame 3.1\n wait 3.9");
    // The runner still stands on the start line, 3.9 seconds after the panel has gone.
    EXPECT_EQ(game.Where("Ann").z, -25);
    game.Run("wait 1\n warp 1272\n until visible Result");
}

TEST(MatchJourney, EachSceneHasItsOwnTuneAloneHoweverItIsReached) {
    const TempDir folder;
    TestServer server(kNoTutorials);
    DrivenGame game(folder / "ann", On(server));
    ReachMenu(game, "Ann");
    // Runs the commands, then returns the music clips that are playing, each followed by a space.
    // Two tunes at once would give "music/menu music/race ", which equals none of the expected
    // strings.
    const auto tunes = [&](std::string_view commands) {
        game.Run(commands);
        std::string heard;
        for (const auto line : std::views::split(game.Run("sounds"), '\n')) {
            if (const std::string_view clip(line.begin(), line.end()); clip.starts_with("music/")) {
                heard += std::string(clip) + " ";
            }
        }
        return heard;
    };
    EXPECT_EQ(tunes("wait 1.5"), "music/menu ");
    // A room that waits for a friend, who never comes.
    const std::string friendId = server.NewPlayer().id;
    server.Befriend(boost::trim_copy(game.Run("id")), friendId);
    EXPECT_EQ(tunes(fmt::format("match Game friend {}\n wait 1", friendId)), "music/match_up ");
    EXPECT_EQ(tunes("tap CancelButton\n until scene Main 1\n wait 0.5"), "music/menu ") << "after giving up a match";
    // The bot joins a daily match after about 5 seconds, which the limit of 6 allows for. The 2
    // seconds after that give the earlier tune time to end.
    EXPECT_EQ(tunes("match Game daily\n until scene Game 6\n wait 2"), "music/race ");
}

/// Two games in the menu. Ann enters the room first, and so is its master; Bob plays over a line of the test's own.
class TwoPlayers : public testing::Test {
protected:
    explicit TwoPlayers(PoorLine::Faults faults = {}) : line(server, faults) {
        ReachMenu(ann, "Ann");
        ReachMenu(bob, "Bob");
    }

    // The member hides the free function of the same name, so the call needs its namespace.
    void PlayBoth(double seconds) { test::PlayBoth(ann, bob, seconds); }
    [[nodiscard]] bool PlayBothUntil(const std::function<bool()>& condition) {
        return test::PlayBothUntil(ann, bob, condition);
    }

    void Meet(std::string_view map, bool asFriends = false) {
        const std::string annId = boost::trim_copy(ann.Run("id"));
        const std::string bobId = boost::trim_copy(bob.Run("id"));
        if (asFriends) {
            server.Befriend(annId, bobId);
        }
        const auto enter = [&](DrivenGame& game, const std::string& otherId) {
            game.Run(fmt::format("match {} {}", map, asFriends ? "friend " + otherId : ""));
            return PlayUntilShown(game, "\"Room Ready\"");
        };
        ASSERT_TRUE(enter(ann, bobId));
        // A friend room is named after both ids, and both orders are tried. Otherwise the room
        // bears Ann's id alone.
        ASSERT_NO_FATAL_FAILURE(
            Intrude(map, asFriends ? std::vector{annId + "_" + bobId, bobId + "_" + annId} : std::vector{annId}));
        ASSERT_TRUE(enter(bob, annId));
        // Ann's notice that she is waiting goes once Bob has arrived, and only then is his name
        // expected on her screen.
        ASSERT_TRUE(PlayUntil(ann, [&] { return !ann.Shows("Notification"); }));
        EXPECT_THAT(ann.Run("screen"), HasSubstr("Player2Txt \"Bob\""));
        EXPECT_THAT(bob.Run("screen"), HasSubstr("Player2Txt \"Ann\""));
    }

    /// While Ann waits, another player on another address tries to enter her room by its name, or to make a friend room
    /// of her and themselves, though they are not friends.
    void Intrude(std::string_view map, std::vector<std::string> names) const {
        const TestPlayer eve = server.NewPlayer();
        RawMatchPeer intruder("127.0.0.2", server.MatchPort());
        intruder.Greet(eve.ticket, "Eve");
        // Takes Ann's id from the first name and pairs it with Eve's: "a_b" and plain "a" both
        // give "a_" and Eve's id, since a search without a hit makes substr take the whole string.
        names.push_back(names.front().substr(0, names.front().find('_')) + "_" + eve.id);
        const wire::match::Property mode{"Mode", map == "Istanbul" ? 2 : 1};
        for (const std::string& name : names) {
            intruder.Send(wire::match::JoinOrCreate{1, name, {.properties = {mode}}});
            EXPECT_EQ(intruder.NextAnswer(), "failed NotAllowed") << name;
        }
    }

    void StartRace(std::string_view map, bool asFriends = false) {
        ASSERT_NO_FATAL_FAILURE(Meet(map, asFriends));
        const auto runs = [](DrivenGame& game, const char* name) {
            // The start is at -25, so each runner must have made half a metre in their own game.
            return Has(game, name) && game.Where(name).z < -25.5;
        };
        ASSERT_TRUE(PlayBothUntil([&] { return runs(ann, "Ann") && runs(bob, "Bob"); }));
    }

    // The line needs the server and Bob's game needs the line's address, so these members must
    // stay in this order.
    TempDir folder;
    TestServer server{kNoTutorials};
    PoorLine line;
    DrivenGame ann{folder / "ann", On(server)};
    DrivenGame bob{folder / "bob", {"--server", line.Url()}};
};

class PoorLineLong : public TwoPlayers {
protected:
    // Each message is held up by 150 ms and about one in twenty is lost.
    PoorLineLong() : TwoPlayers({.delay = 150ms, .lostShare = 0.05}) {}
};

TEST_F(PoorLineLong, AnOnlineRaceIsSmoothAndEndsInOneWinAndOneLoss) {
    ASSERT_NO_FATAL_FAILURE(StartRace("Istanbul"));
    // Bob must already see Ann 3 metres past the start, so that the measuring begins with her copy
    // in full run.
    ASSERT_TRUE(PlayBothUntil([&] { return bob.Where("Ann").z < -28; }));

    // Ann's lane is clear, and she makes about a third of a metre in each step. A copy that merely jumped to each
    // position that arrives would stand still in two steps of five.
    constexpr int kSteps = 50;
    int evenSteps = 0;
    for (int step = 0; step < kSteps; ++step) {
        const float before = bob.Where("Ann").z;
        PlayBoth(0.05);
        // Running lowers z, so a step forward gives a positive stride.
        const float stride = before - bob.Where("Ann").z;
        evenSteps += stride > 0.1f && stride < 0.7f ? 1 : 0;
    }
    // At least 40 of the 50 steps must be even. A copy that stood still in two of five would reach
    // 30 at best.
    EXPECT_GE(evenSteps, kSteps * 8 / 10);

    // Only Bob is moved close to the finish, which settles who wins.
    bob.Run("warp 1270");
    ASSERT_TRUE(PlayBothUntil([&] { return ann.Shows("Result") && bob.Shows("Result"); }));
    // Without a single loss the race would have proved nothing about a poor line.
    EXPECT_GT(line.Lost(), 0);
    EXPECT_THAT(ann.Log() + bob.Log(), Not(HasSubstr("match: dropped")));
    ExpectResult(bob, true, "Ann");
    ExpectResult(ann, false, "Bob");
}

using FriendRaceLong = TwoPlayers;

TEST_F(FriendRaceLong, BothSeeAllThatHappensAndTheMasterKeepsADeadHeat) {
    ASSERT_NO_FATAL_FAILURE(StartRace("Game", true));

    // Bob moves out to the left, and Ann into the crates in the middle.
    constexpr const char* kCrate = "Row52/Crates/Crate";
    // The crate's place before the crash. A change in Bob's game as well shows that he was told of
    // it.
    const Vec3 stacked = ann.Where(kCrate);
    bob.Run("swipe left");
    ann.Run("swipe left\n warp 47");
    EXPECT_TRUE(PlayBothUntil([&] { return ann.Where(kCrate) != stacked && bob.Where(kCrate) != stacked; }));
    ASSERT_TRUE(PlayBothUntil([&] { return ann.Where("Ann").z < -55; }));

    const std::pair<const char*, const char*> powers[] = {{"Shield", "Ann/PlayerContainer/Shield"},
                                                          {"Turbo", "Ann/PlayerContainer/Turbo"},
                                                          {"Shadow", "Shadow"},
                                                          {"Trap", "Trap"},
                                                          {"Drone", "Drone"}};
    for (const auto& [power, object] : powers) {
        // The object must be missing from Bob's game beforehand, or finding it later would not
        // prove that Ann's power reached him. In her own game it has to exist at once.
        EXPECT_FALSE(Has(bob, object)) << power;
        ann.Run(fmt::format("fire {}", power));
        EXPECT_TRUE(Has(ann, object)) << power;
        ASSERT_TRUE(PlayUntil(bob, [&, sign = object] { return Has(bob, sign); })) << power;
    }
    bob.Run("fire Invisible");
    EXPECT_TRUE(Has(bob, "Bob/PlayerContainer/InvisiblyBoy"));
    // Bob's own game marks him as invisible, while in Ann's his model has to disappear.
    ASSERT_TRUE(PlayUntil(ann, [&] { return !Has(ann, "Bob/Model"); }));

    bob.Run("tap btnEmoj\n wait 0.35\n tap Emoji2");
    ASSERT_TRUE(PlayUntilShown(ann, "OpponentEmoji/Emoji2"));

    // Each crosses the line before hearing of the other. Both must be up and running first, or the silence would last
    // long enough to end the connection.
    ASSERT_TRUE(PlayBothUntil([&] { return Has(bob, "Bob/Model"); }));
    // Repeats the warp until both really run: from 30, a runner who makes a third of a metre in
    // 0.05 seconds passes 30.5 within the 0.1 played, and one who is held up does not.
    ASSERT_TRUE(Eventually([&] {
        ann.Run("warp 30");
        bob.Run("warp 30");
        PlayBoth(0.1);
        return ann.Where("Ann").z < -30.5 && bob.Where("Bob").z < -30.5;
    }));
    // From here on neither hears of the other, so each game crosses the line by its own reckoning.
    line.Hold(true);
    for (DrivenGame* game : {&ann, &bob}) {
        game->Run("warp 649");
    }
    ASSERT_TRUE(PlayBothUntil([&] { return ann.Where("Ann").z < -650 && bob.Where("Bob").z < -650; }));
    PlayBoth(0.2);
    // Ann, as master, declares her win without asking. Bob shows neither outcome, because he has
    // to wait for her word, and once the line is released he learns that he lost.
    EXPECT_TRUE(ann.Shows("WinnerUI"));
    EXPECT_FALSE(bob.Shows("WinnerUI") || bob.Shows("LoserUI"));
    line.Hold(false);
    ASSERT_TRUE(PlayBothUntil([&] { return ann.Shows("Result") && bob.Shows("Result"); }));
    EXPECT_THAT(ann.Log() + bob.Log(), Not(HasSubstr("match: dropped")));
    ExpectResult(ann, true, "Bob");
    ExpectResult(bob, false, "Ann");
}

/// Whether Ann's game is killed; otherwise she quits it.
class OpponentGoneLong : public TwoPlayers, public testing::WithParamInterface<bool> {
protected:
    // Both branches of the conditional must be void, hence the cast of the exit result.
    void AnnGoes() { GetParam() ? ann.Kill() : static_cast<void>(ann.WaitForExit()); }
};

TEST_P(OpponentGoneLong, BeforeTheCountdownThePlayerReturnsToTheMenu) {
    ASSERT_NO_FATAL_FAILURE(Meet("Game"));
    // Bob gets as far as waiting in the race scene, or only as far as the versus screen.
    if (GetParam()) {
        ASSERT_TRUE(PlayUntil(ann, [&] { return Has(ann, "Road"); }));
    }
    AnnGoes();
    ASSERT_TRUE(PlayUntilShown(bob, "\"Your opponent left before the start.\""));
    // The limits of 0 demand that the loading image and the panel are gone already, so that
    // nothing covers the menu.
    bob.Run("until scene Main 1\n tap \"OK\"\n until gone LoadingImage 0\n until gone PanelGame 0");
}

TEST_P(OpponentGoneLong, InTheRaceThePlayerWins) {
    ASSERT_NO_FATAL_FAILURE(StartRace("Game"));
    AnnGoes();
    ASSERT_TRUE(PlayUntilShown(bob, kOpponentLeft));
    // The notice has to outlast the back key, since OK is tapped only afterwards.
    bob.Run("back\n tap \"OK\"");
    ExpectResult(bob, true, "Ann");
}

// Runs each test of the suite twice: false becomes "Quits" and true "Killed" in the test's name.
INSTANTIATE_TEST_SUITE_P(, OpponentGoneLong, testing::Bool(),
                         [](const auto& killed) { return killed.param ? "Killed" : "Quits"; });

using ServerGoneLong = TwoPlayers;

TEST_F(ServerGoneLong, BothPlayersAreToldAndReturnToTheMenu) {
    ASSERT_NO_FATAL_FAILURE(StartRace("Game"));
    server.Kill();
    // Both must be told of a lost connection. The notice kOpponentLeft would instead promise each
    // of them a win.
    ASSERT_TRUE(PlayBothUntil([&] { return ann.Shows(kConnectionLost) && bob.Shows(kConnectionLost); }));
    for (DrivenGame* game : {&ann, &bob}) {
        game->Run("until scene Main 1\n tap \"OK\"");
    }
}

} // namespace
} // namespace strivane::test
