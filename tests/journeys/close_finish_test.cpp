#include "support/eventually.h"
#include "support/journey_steps.h"
#include "support/poor_line.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace strivane::test {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

/// Where the road of "Game" ends.
constexpr float kFinishLine = 651;
/// What the server's settings pay for an online win.
constexpr int kGoldForAWin = 100;
constexpr PoorLine::Faults kPoorLine{.delay = 150ms, .lostShare = 0.05};

/// How a close race ends. Ann enters the room first, and so is its master.
enum class Ending {
    /// Level a moment before the line, which stalls as they cross: each crosses before any word of the other.
    PhotoFinish,
    /// Ann a metre ahead, when Bob's line slows to two seconds and loses a tenth of all it carries.
    LossyLine,
    /// Bob, who is not the master, well ahead on his poor line: his word reaches Ann before she gets there.
    OtherAhead,
};

const char* NameOf(Ending ending) {
    switch (ending) {
    case Ending::PhotoFinish:
        return "PhotoFinish";
    case Ending::LossyLine:
        return "LossyLine";
    case Ending::OtherAhead:
        return "OtherAhead";
    }
    return "";
}

struct CloseRace {
    bool asFriends;
    Ending ending;
};

/// Two real games on one server. Bob plays over a line of the test's own, which delays and drops datagrams.
class CloseFinishLong : public testing::TestWithParam<CloseRace> {
protected:
    CloseFinishLong() {
        ReachMenu(ann, "Ann");
        ReachMenu(*bob, "Bob");
    }

    void PlayBoth(double seconds) { test::PlayBoth(ann, *bob, seconds); }
    [[nodiscard]] bool PlayBothUntil(const std::function<bool()>& condition) {
        return test::PlayBothUntil(ann, *bob, condition);
    }

    /// Through the friends panel, as players do: Ann asks, and Bob, who hears of it when his game starts again, says
    /// yes.
    void Befriend() {
        ann.Run("tap FriendModeButton\n tap AddFriendButton\n tap SearchName\n type Bob\n tap SearchButton\n wait 0.1");
        ann.Run("tap TrueButton\n wait 0.5");
        bob.reset();
        ReturnToMenu(bob.emplace(folder / "bob", BobsArguments()));
        bob->Run("until visible CountBadge 1\n tap MessageInvitationButton\n tap FriendRequests");
        bob->Run("tap YesBtn\n wait 0.5");
        // Bob's line carries no presence, so neither sees the other online: only the friendship counts here.
        ASSERT_TRUE(PlayUntil(ann, [&] {
            return ann.Run("tap FriendButton\n wait 0.5\n screen").find("FriendRow") != std::string::npos;
        }));
    }

    void StartRace(bool asFriends) {
        const auto enter = [&](DrivenGame& game, DrivenGame& other) {
            game.Run(fmt::format("match Game {}", asFriends ? "friend " + other.Run("id") : ""));
            return PlayUntil(game, [&] { return game.Shows("\"Room Ready\""); });
        };
        ASSERT_TRUE(enter(ann, *bob) && enter(*bob, ann));
        const auto runs = [](DrivenGame& game, const char* name) {
            return Has(game, name) && game.Where(name).z < -30.5;
        };
        // Both up and running, or the silence at the line would last long enough to end the connection.
        ASSERT_TRUE(PlayBothUntil([&] { return runs(ann, "Ann") && runs(*bob, "Bob") && Has(*bob, "Ann/Model"); }));
    }

    /// Bob crosses, and Ann's game rules against its own runner.
    void FinishBehind() {
        ann.Run(fmt::format("warp {}", kFinishLine - 40));
        bob->Run(fmt::format("warp {}", kFinishLine - 3));
        ASSERT_TRUE(PlayBothUntil([&] { return ann.Shows("Result") && bob->Shows("Result"); }));
        EXPECT_FALSE(ann.Where("Ann").z < 1 - kFinishLine) << "the race was Bob's before Ann reached the line";
    }

    /// Each game sees its own runner cross first.
    void Finish(Ending ending) {
        if (ending == Ending::OtherAhead) {
            FinishBehind();
            return;
        }
        const bool isPhoto = ending == Ending::PhotoFinish;
        if (isPhoto) {
            line.Hold(true);
        } else {
            line.Change({.delay = 2000ms, .lostShare = 0.1});
        }
        ann.Run(fmt::format("warp {}", kFinishLine - (isPhoto ? 3 : 2)));
        bob->Run(fmt::format("warp {}", kFinishLine - 3));
        // A runner stops as it touches the line.
        const auto crossed = [](DrivenGame& game, const char* name) { return game.Where(name).z < 1 - kFinishLine; };
        ASSERT_TRUE(PlayBothUntil([&] { return crossed(ann, "Ann") && crossed(*bob, "Bob"); }));
        EXPECT_FALSE(crossed(ann, "Bob") || crossed(*bob, "Ann"));
        // Ann, the master, knows at once; Bob waits for her word however long the line takes to bring it.
        PlayBoth(1.6);
        EXPECT_TRUE(ann.Shows("WinnerUI"));
        if (isPhoto) {
            EXPECT_FALSE(bob->Shows("WinnerUI") || bob->Shows("LoserUI"));
            line.Hold(false);
        }
        ASSERT_TRUE(PlayBothUntil([&] { return ann.Shows("Result") && bob->Shows("Result"); }));
        line.Change(kPoorLine);
    }

    /// Shows the panel and goes home.
    static void ExpectResult(DrivenGame& game, bool won, std::string_view opponent) {
        game.Run("until visible Result\n until visible OpponentName\n until tappable HomeBtn\n fits");
        EXPECT_TRUE(Has(game, won ? "SpriteStatusPlayer/WinnerBGSprite" : "SpriteStatusPlayer/LoseBGSprite"));
        EXPECT_THAT(game.Run("screen"), HasSubstr(fmt::format("OpponentName \"{}\"", opponent)));
        game.Run("tap HomeBtn\n until scene Main");
    }

    static int Gold(DrivenGame& game) { return std::stoi(game.Pref("Gold")); }

    std::vector<std::string> BobsArguments() const { return {"--server", line.Url()}; }

    TempDir folder;
    TestServer server{kNoTutorials};
    PoorLine line{server, kPoorLine};
    DrivenGame ann{folder / "ann", On(server)};
    std::optional<DrivenGame> bob{std::in_place, folder / "bob", BobsArguments()};
};

TEST_P(CloseFinishLong, BothGamesShowPayAndReportTheSameOneWinner) {
    const auto [asFriends, ending] = GetParam();
    if (asFriends) {
        ASSERT_NO_FATAL_FAILURE(Befriend());
    }
    const int annsGold = Gold(ann);
    const int bobsGold = Gold(*bob);
    ASSERT_NO_FATAL_FAILURE(StartRace(asFriends));
    ASSERT_NO_FATAL_FAILURE(Finish(ending));
    EXPECT_GT(line.Lost(), 0);
    EXPECT_THAT(ann.Log() + bob->Log(), Not(HasSubstr("match: dropped")));

    const bool annWins = ending != Ending::OtherAhead;
    ExpectResult(ann, annWins, "Bob");
    ExpectResult(*bob, !annWins, "Ann");
    const int prize = asFriends ? 0 : kGoldForAWin;
    EXPECT_EQ(Gold(ann), annsGold + (annWins ? prize : 0));
    EXPECT_EQ(Gold(*bob), bobsGold + (annWins ? 0 : prize));
    const char* table =
        annWins ? "Ann 1 won, Ann 0 lost, Bob 0 won, Bob 1 lost, " : "Bob 1 won, Bob 0 lost, Ann 0 won, Ann 1 lost, ";
    EXPECT_EQ(LeagueTable(ann), asFriends ? "Ann 0 won, Ann 0 lost, " : table);
}

INSTANTIATE_TEST_SUITE_P(, CloseFinishLong,
                         testing::Values(CloseRace{false, Ending::PhotoFinish}, CloseRace{false, Ending::LossyLine},
                                         CloseRace{false, Ending::OtherAhead}, CloseRace{true, Ending::PhotoFinish},
                                         CloseRace{true, Ending::LossyLine}, CloseRace{true, Ending::OtherAhead}),
                         [](const auto& race) {
                             return fmt::format("{}{}", race.param.asFriends ? "Friend" : "Online",
                                                NameOf(race.param.ending));
                         });

} // namespace
} // namespace strivane::test
