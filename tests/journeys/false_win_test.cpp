#include "support/eventually.h"
#include "support/journey_steps.h"
#include "support/match_fixture.h"

#include <boost/algorithm/string/trim.hpp>
#include <fmt/core.h>
#include <gmock/gmock.h>

namespace strivane::test {
namespace {

using namespace wire::match;
using testing::HasSubstr;

/// Where the road of "Game" ends.
constexpr float kFinishLine = 651;
constexpr ViewId kRoom{.serial = 1};
/// Far from the line, and further than any copy trails its runner.
constexpr float kMidRace = 300;

/// A match client of a cheat's own: it plays its part of the match room by hand, streams its runner wherever it
/// likes, and says that it has won whenever it likes.
class Cheat : public MatchClient, public Entity {
public:
    Cheat(const TestServer& server, TestPlayer account) : player(std::move(account)) {
        Connect({"127.0.0.1", server.MatchPort(), player.ticket}, "v1", "Eve");
    }

    /// Says it, and forgets what it has heard of it before.
    bool Heard(std::string_view name, const std::optional<ViewId>& on = std::nullopt) {
        Poll();
        const auto found = std::ranges::find_if(
            _heard, [&](const Call& call) { return call.name == name && (!on || call.view == *on); });
        if (found == _heard.end()) {
            return false;
        }
        _heard.erase(_heard.begin(), found + 1);
        return true;
    }

    void Say(std::string name, RpcTarget target = RpcTarget::Others, ViewId view = kRoom) {
        Relay(Call{.target = target, .view = view, .name = std::move(name)});
    }

    ViewId Runner() const { return {LocalPlayer()->actor, 1, 0}; }
    ViewId OthersRunner() const { return {OtherPlayer()->actor, 1, 0}; }

    /// Where its runner is on the other phone.
    void StandAt(float distance) {
        const Vector position{0, 0, -distance};
        Relay(State{.views = {ViewState{.view = Runner(), .values = {position, Vector{}}}}});
    }

    /// "I have won": as the other phone, that its runner has crossed; as the master, its ruling.
    void ClaimTheWin() { Say("TellFriendIWin", RpcTarget::Others, Runner()); }

    TestPlayer player;

private:
    using MatchClient::OnRelayed;
    void OnRelayed(const Call& call, const RoomPlayer&) override { _heard.push_back(call); }

    std::vector<Call> _heard;
};

struct Lie {
    bool asFriends;
    /// Whether the cheat is the master client.
    bool rules;
};

/// The real game, Ann, against a cheat on the real server.
class AgainstACheat {
protected:
    explicit AgainstACheat(std::vector<std::string> arguments = {}) : ann(folder / "ann", WithServer(arguments)) {
        ReachMenu(ann, "Ann");
    }

    std::vector<std::string> WithServer(std::vector<std::string> arguments) const {
        std::vector<std::string> all = On(server);
        all.insert(all.end(), arguments.begin(), arguments.end());
        return all;
    }

    /// Ann plays while the cheat listens, until the condition holds.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition) {
        return Eventually([&] {
            ann.Run("wait 0.05");
            cheat.Poll();
            return condition();
        });
    }

    void Play(double seconds) {
        for (double played = 0; played < seconds; played += 0.05) {
            ann.Run("wait 0.05");
            cheat.StandAt(kMidRace);
            cheat.Poll();
        }
    }

    std::string FriendRoom(const std::string& annId) const {
        const auto rank = [](const std::string& id) { return std::pair(id.size(), id); };
        const std::string& eve = cheat.player.id;
        return rank(annId) >= rank(eve) ? annId + "_" + eve : eve + "_" + annId;
    }

    /// Up to the countdown. The one who joins second asks for the race.
    void Meet(bool asFriends, bool cheatRules) {
        const std::string annId = boost::trim_copy(ann.Run("id"));
        if (asFriends) {
            server.Befriend(annId, cheat.player.id);
        }
        ASSERT_TRUE(PlayUntil([&] { return cheat.IsInLobby(); }));
        const std::string enter = fmt::format("match Game {}", asFriends ? "friend " + cheat.player.id : "");
        const RoomProperty subway{"Mode", 1};
        if (cheatRules) {
            if (asFriends) {
                cheat.JoinOrCreateRoom(FriendRoom(annId), {.maxPlayers = 2, .visible = false, .properties = {subway}});
            } else {
                cheat.JoinOrCreateRoom(cheat.player.id, OpenRoom(subway));
            }
            ASSERT_TRUE(PlayUntil([&] { return cheat.IsInRoom(); }));
            ann.Run(enter);
            ASSERT_TRUE(PlayUntil([&] { return cheat.Heard("LoadSceneGame"); }));
            cheat.Say("RPC_LoadGameOthers");
            ASSERT_TRUE(PlayUntil([&] { return cheat.Heard("RPC_LoadedGameScean"); }));
            cheat.Say("RPC_CreatePlayer", RpcTarget::All);
            ASSERT_TRUE(PlayUntil([&] { return cheat.Heard("RPC_StartTheGame"); }));
            cheat.Relay(Create{.serial = 1, .path = "Prefab/girl1", .position = {0, 0, -25}});
        } else {
            ann.Run(enter);
            ASSERT_TRUE(PlayUntil([&] { return ann.Shows("\"Room Ready\""); }));
            if (asFriends) {
                cheat.JoinOrCreateRoom(FriendRoom(annId), {.maxPlayers = 2, .visible = false, .properties = {subway}});
            } else {
                cheat.JoinRandomRoom({subway});
            }
            ASSERT_TRUE(PlayUntil([&] { return cheat.PlayerCount() == 2; }));
            cheat.Say("LoadSceneGame", RpcTarget::All);
            ASSERT_TRUE(PlayUntil([&] { return cheat.Heard("RPC_LoadGameOthers"); }));
            cheat.Say("RPC_LoadedGameScean", RpcTarget::MasterClient);
            ASSERT_TRUE(PlayUntil([&] { return cheat.Heard("RPC_CreatePlayer"); }));
            cheat.Relay(Create{.serial = 1, .path = "Prefab/girl1", .position = {-2, 0, -25}});
            cheat.Say("RPC_StartTheGame", RpcTarget::All);
        }
    }

    void ExpectRacing(std::string_view when) {
        EXPECT_FALSE(ann.Shows("LoserUI") || ann.Shows("WinnerUI") || ann.Shows("Result")) << when;
        EXPECT_FALSE(cheat.Heard("TellFriendIWin")) << when;
    }

    TempDir folder;
    TestServer server{kNoTutorials};
    DrivenGame ann;
    Cheat cheat{server, server.NewPlayer("Eve")};
};

/// The cheat claims the win in the countdown and again in mid-race, far from the line.
class FalseWinLong : public AgainstACheat, public testing::TestWithParam<Lie> {};

TEST_P(FalseWinLong, IsRefusedAndTheHonestGameRacesOnToItsOwnResult) {
    const auto [asFriends, cheatRules] = GetParam();
    ASSERT_NO_FATAL_FAILURE(Meet(asFriends, cheatRules));

    Play(1);
    cheat.ClaimTheWin();
    Play(1);
    ExpectRacing("after a claim in the countdown");

    if (cheatRules) {
        // The master starts nothing: the other phone's countdown starts the race on both.
        ASSERT_TRUE(PlayUntil([&] { return cheat.Heard("StartGame"); }));
    } else {
        // The end of the countdown, in the game's time.
        Play(2.2);
        cheat.Say("StartGame", RpcTarget::All);
    }
    ASSERT_TRUE(PlayUntil([&] { return ann.Where("Ann").z < -30; }));
    Play(1);
    cheat.ClaimTheWin();
    Play(1);
    ExpectRacing("after a claim in mid-race");
    EXPECT_LT(ann.Where("Ann").z, -35) << "Ann runs on";
    EXPECT_THAT(ann.Log(), HasSubstr("that Eve has won: the race is not under way"));
    EXPECT_THAT(ann.Log(), HasSubstr("short of the line"));

    // Ann crosses and says so; the master rules on its word.
    ann.Run(fmt::format("warp {}", kFinishLine - 3));
    ASSERT_TRUE(PlayUntil([&] { return cheat.Heard("TellFriendIWin", cheat.OthersRunner()); }));
    if (cheatRules) {
        cheat.Say("TellFriendIWin", RpcTarget::Others, cheat.OthersRunner());
    }
    ann.Run("until visible Result 6\n until visible OpponentName\n until tappable HomeBtn");
    EXPECT_TRUE(ann.Try("where SpriteStatusPlayer/WinnerBGSprite").error.empty());
    EXPECT_THAT(ann.Run("screen"), HasSubstr("OpponentName \"Eve\""));
}

INSTANTIATE_TEST_SUITE_P(, FalseWinLong,
                         testing::Values(Lie{false, false}, Lie{true, false}, Lie{false, true}, Lie{true, true}),
                         [](const auto& lie) {
                             return fmt::format("{}{}", lie.param.asFriends ? "Friend" : "League",
                                                lie.param.rules ? "Master" : "Other");
                         });

/// Ann is not the master, and has crossed: the race is over for her, and the master's ruling is still to come.
class WaitingLong : public AgainstACheat, public testing::Test {};

TEST_F(WaitingLong, NothingIsLeftToPlayOrToLeaveByAndTheRulingDecides) {
    ASSERT_NO_FATAL_FAILURE(Meet(false, true));
    ASSERT_TRUE(PlayUntil([&] { return cheat.Heard("StartGame"); }));
    // All open as she crosses.
    ann.Run("tap btnPower\n tap btnEmoj\n tap btnShowPauseMenus\n until visible btnExit");
    ann.Run(fmt::format("warp {}", kFinishLine - 3));
    ASSERT_TRUE(PlayUntil([&] { return cheat.Heard("TellFriendIWin", cheat.OthersRunner()); }));
    Play(1);

    for (const char* control : {"btnPower", "NoPowers", "btnEmoj", "Emojpanel", "btnShowPauseMenus", "btnExit"}) {
        EXPECT_FALSE(ann.Shows(control)) << control;
    }
    EXPECT_FALSE(ann.Try("tap btnExit").error.empty());
    EXPECT_TRUE(ann.Shows("player1"));
    EXPECT_FALSE(ann.Shows("WinnerUI") || ann.Shows("LoserUI"));

    cheat.Say("TellFriendIWin", RpcTarget::Others, cheat.OthersRunner());
    ann.Run("until visible Result 6\n until tappable HomeBtn");
    EXPECT_TRUE(ann.Try("where SpriteStatusPlayer/WinnerBGSprite").error.empty());
    ann.Run("tap HomeBtn\n until scene Main");
    EXPECT_THAT(LeagueTable(ann), HasSubstr("Ann 1 won, Ann 0 lost, "));
}

} // namespace
} // namespace strivane::test
