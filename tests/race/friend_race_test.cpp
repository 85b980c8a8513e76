#include "game_support/race_fixture.h"
#include "platform/scene/world.h"
#include "platform/services/back_end.h"
#include "platform/services/multiplayer.h"
#include "race/finish/finish_screen.h"
#include "race/hazards/destroy_barrier.h"
#include "race/race_referee.h"
#include "support/match_fixture.h"

namespace strivane::test {
namespace {

using namespace wire::match;

/// A friend race between the game and a bare phone, "Ada", that says whatever the test tells it to.
class FriendRace : public MatchSetting, public RaceFixture {
protected:
    FriendRace() : RaceFixture([this](EngineOptions& chosen) { chosen.server = server.Url(); }) {}

    void Begin(bool isMaster) {
        StartOnEmptyRoad({.mode = Enums::GameMode::Endless});
        Game().PlayerGO->Destroy();
        Game().GameMode = Enums::GameMode::Friend;
        Game().IsOnline = true;
        Race().EmojiCount = 4;
        RaceReferee::Instance->Verdict.Add(Race(), [this](bool won) { verdicts.push_back(won); });
        Race().OpponentEmoji.Add(Race(), [this](int) { ++emojis; });
        network.AllowTemplates(Race(), [](const std::string&, const RoomPlayer&) { return true; });

        std::string myId;
        BackEnd::Get().Send(Race(), LoginRequest{.CustomId = "beas-own-device", .CreateAccount = true},
                            [&](const LoginResult& login) {
                                myId = login.PlayerId;
                                network.Connect("v1", "Bea");
                            });
        Await([&] { return network.IsInLobby(); });
        ada = isMaster ? &InLobby("Ada") : &Hosting("Ada");
        if (isMaster) {
            network.JoinOrCreateRoom(myId, OpenRoom(kSubway));
            Await([&] { return network.IsInRoom(); });
            ada->JoinRandomRoom({kSubway});
        } else {
            network.JoinRandomRoom({kSubway});
        }
        Await([&] { return network.PlayerCount() == 2 && ada->PlayerCount() == 2; });

        mine = {network.LocalPlayer()->actor, 1, 0};
        hers = {ada->LocalPlayer()->actor, 1, 0};
        network.Instantiate("Prefab/boy1", PlayerControl::StartPosition(1)).Require<PlayerControl>().PlaceAtStart(1);
        ada->Relay(Create{.serial = 1, .path = "Prefab/girl1", .position = {-2, 0, -25}});
        Await([] { return bool(Game().OpponentGO); });
        Step(3);
    }

    /// Game time stands still meanwhile, so nothing depends on how long the network takes.
    void Await(const std::function<bool()>& condition) {
        ASSERT_TRUE(Eventually([&] {
            engine->Advance(0);
            if (ada != nullptr) {
                ada->Poll();
            }
            return condition();
        }));
    }

    /// Returns when the game has dealt with the call.
    void AdaCalls(ViewId view, std::string name, std::vector<Value> arguments = {}) {
        ada->Relay(Call{0, RpcTarget::Others, view, std::move(name), std::move(arguments)});
        ada->Relay(Call{0, RpcTarget::Others, hers, "RPC_ShowEmojiToOtherPlayer", {0}});
        Await([&, before = emojis] { return emojis > before; });
    }

    Multiplayer& network = Multiplayer::Get();
    Phone* ada = nullptr;
    ViewId mine;
    ViewId hers;
    std::vector<bool> verdicts;
    int emojis = 0;
};

TEST_F(FriendRace, ActionsTravelBothWaysAndOnlyTheOwnerSteers) {
    Begin(true);
    Local().Slide();
    EXPECT_TRUE(Local().IsSliding);
    Await([&] { return ada->lastCall.name == "RPC_Slide"; });
    Rival().Spin();
    EXPECT_FALSE(Rival().IsSpinning);

    AdaCalls(hers, "RPC_Hit", {true, 0.7f, 1, 1});
    EXPECT_TRUE(Rival().IsHitting);
    EXPECT_TRUE(Road().PatternsList[1].Traps[1]->IsDestroied);

    AdaCalls(hers, "RPC_DroneFire");
    ASSERT_TRUE(StepUntil([] { return Local().IsHitting; }));
    Await([&] { return ada->lastCall.name == "RPC_DroneHitAttack"; });
    EXPECT_EQ(ada->lastCall.view, mine);
    StepSeconds(21);
    AdaCalls(hers, "RPC_DroneFire");
    EXPECT_FALSE(World::Find("Drone"));
}

TEST_F(FriendRace, CallsThatNoHonestPhoneMakesAreDropped) {
    Begin(false);
    AdaCalls(mine, "RPC_StepOnBomb");
    AdaCalls(mine, "RPC_ChangeLine", {1});
    AdaCalls(hers, "RPC_ChangeLine", {std::numeric_limits<int>::max()});
    AdaCalls(hers, "RPC_Hit", {true, 0.7f, 900, 0});
    AdaCalls(hers, "RPC_Hit", {true, 0.7f, 0, 2});
    AdaCalls(hers, "RPC_Hit", {true, -1.0f, -1, -1});
    AdaCalls(hers, "RPC_BigCarHitAffect", {5000.0f});
    EXPECT_FALSE(Local().IsHitting || Rival().IsHitting);
    EXPECT_EQ(Local().ActualLine, 1);
    const int before = emojis;
    AdaCalls(hers, "RPC_ShowEmojiToOtherPlayer", {4});
    AdaCalls(hers, "RPC_Spin");
    EXPECT_EQ(emojis, before + 2);
}

/// What the other phone says of the race: nothing, that her runner has won, or that the game's has.
enum class Word { None, Hers, Mine };

struct Finish {
    Enums::GameMode mode;
    bool isMaster;
    /// Before and after the game's runner crosses.
    Word before;
    Word after;
    std::optional<bool> wins;
    /// The game's last word to the other phone.
    Word told;
    /// How far short of the line her phone streams her runner, and so her copy is.
    float herCopy = 0;
};

/// Within reach of the line, and out of it, for a copy of a runner at the top speed.
constexpr float kNear = 20;
constexpr float kFar = 40;

class RaceFinish : public FriendRace, public testing::WithParamInterface<Finish> {
protected:
    /// Where her phone says her runner is, and so her copy.
    void StreamHer(float shortOfTheLine) {
        const float z = shortOfTheLine - Road().MissionLength;
        Put(Rival(), 0, z);
        ASSERT_TRUE(Eventually([&] {
            ada->Relay(State{.views = {ViewState{.view = hers, .values = {Vector{0, 0, z}, Vector{}}}}});
            engine->Advance(0);
            Step(1);
            return Where(Rival()).z < z + 1;
        }));
    }

    void Say(Word word) {
        if (word != Word::None) {
            AdaCalls(word == Word::Mine ? mine : hers, "TellFriendIWin");
        }
    }
};

TEST_P(RaceFinish, OnlyTheMasterRulesAndItsFirstNewsWins) {
    const auto [mode, isMaster, before, after, wins, told, herCopy] = GetParam();
    Begin(isMaster);
    Game().GameMode = mode;
    Game().IsAIMode = false;
    Road().FinishLine->SetPosition({0, 0, -Road().MissionLength});
    Road().FinishLine->SetActive(true);

    // Her copy's crossing here decides nothing.
    ASSERT_NO_FATAL_FAILURE(StreamHer(herCopy));
    EXPECT_TRUE(Race().IsRacing);
    Say(before);
    Put(Local(), 1, -Road().MissionLength + 0.5f);
    StepSeconds(0.5);
    EXPECT_FALSE(Race().IsRacing);
    EXPECT_GT(Where(Local()).z, -Road().MissionLength - 1);
    Say(after);
    // Longer than any wait for word, and shorter than the banner.
    StepSeconds(2.2);

    EXPECT_EQ(verdicts, wins ? std::vector{*wins} : std::vector<bool>{});
    EXPECT_EQ(FinishGameUIScript::instance->WinnerUI->IsActive(), wins == true);
    EXPECT_EQ(FinishGameUIScript::instance->LoserUI->IsActive(), wins == false);
    if (told != Word::None) {
        Await([&] { return ada->lastCall.name == "TellFriendIWin"; });
        EXPECT_EQ(ada->lastCall.view, told == Word::Mine ? mine : hers);
    } else {
        EXPECT_NE(ada->lastCall.name, "TellFriendIWin");
    }
}

using Enums::GameMode;

INSTANTIATE_TEST_SUITE_P(
    , RaceFinish,
    testing::Values(
        // The master's own crossing is its ruling, unless the other's news came first.
        Finish{GameMode::Friend, true, Word::None, Word::Hers, true, Word::Mine},
        Finish{GameMode::Online, true, Word::Hers, Word::None, false, Word::Hers},
        Finish{GameMode::Friend, true, Word::Mine, Word::None, true, Word::Mine},
        // The other phone says that its runner crossed and waits for the master, however long that takes.
        Finish{GameMode::Online, false, Word::None, Word::Hers, false, Word::Mine},
        Finish{GameMode::Friend, false, Word::None, Word::Mine, true, Word::Mine},
        Finish{GameMode::Friend, false, Word::None, Word::None, std::nullopt, Word::Mine},
        Finish{GameMode::Online, false, Word::Hers, Word::None, false, Word::None},
        // A word is believed only from a runner whose copy is within reach of the line, and a ruling on this phone's
        // runner only after it has crossed.
        Finish{GameMode::Online, true, Word::Hers, Word::None, false, Word::Hers, kNear},
        Finish{GameMode::Online, true, Word::Hers, Word::None, true, Word::Mine, kFar},
        Finish{GameMode::Friend, false, Word::Hers, Word::None, false, Word::None, kNear},
        Finish{GameMode::Friend, false, Word::Hers, Word::None, std::nullopt, Word::Mine, kFar},
        Finish{GameMode::Online, false, Word::Mine, Word::None, std::nullopt, Word::Mine}));

} // namespace
} // namespace strivane::test
