/*
 * Runs the game's match room against a test server, with a scripted second phone as the opponent.
 * Enter loads the room's scene, MeetAsMaster brings both sides together, and Hear sends calls in
 * the opponent's name. Await holds game time still while the network works, whereas StepUntil
 * spends game time, so the room's own time limits run out under StepUntil. ExpectMenu checks that
 * a failed match has left the room and ended in the menu with a notice.
 */
#include "backend/api_server.h"
#include "core/panels/message_ui.h"
#include "core/registries.h"
#include "game_support/game_fixture.h"
#include "online/match_data.h"
#include "online/match_room.h"
#include "platform/services/back_end.h"
#include "platform/services/multiplayer.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "race/race_manager.h"
#include "support/match_fixture.h"

namespace strivane::test {
namespace {

using namespace wire::match;

// The first two cases hold the same pair in both orders and give one name, 00ff_0A1, so both
// phones ask for the same room. A letter such as G, a single id or three ids give no name. In 0a_A
// both ids spell the number 10.
TEST(FriendRoomName, IsTheSameOnBothPhonesAndOnlyForHexadecimalIds) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"0A1_00ff", "00ff_0A1"}, {"00ff_0A1", "00ff_0A1"}, {"abc_0ffff", "0ffff_abc"}, {"9_0x0A", "0x0A_9"},
        {"0a_A", "0a_A"},         {"A1_G2", std::nullopt},  {"A1", std::nullopt},       {"A_B_C", std::nullopt}};
    for (const auto& [ids, name] : cases) {
        EXPECT_EQ(SyncSceneScript::FriendRoomName(ids), name) << ids;
    }
}

/// The real match room, and a bare phone with the player's own name that says whatever the test tells it to.
class MatchRoom : public MatchSetting, public GameFixture {
protected:
    static constexpr ViewId kRoom{.serial = 1};

    // The order of the bases matters: MatchSetting is built before GameFixture, whose constructor
    // is given a function that reads the server's address.
    MatchRoom() : GameFixture([this](EngineOptions& chosen) { chosen.server = server.Url(); }) {
        store.Writing("PlayerName", "Bea");
        Me().NamePlayer = "Bea";
        Me().SetCurrentPlayer();
        BackEnd::Get().Send(
            Game(), LoginRequest{.CustomId = "beas-own-device", .CreateAccount = true},
            [](const LoginResult& login) { Api().InfoPlayerPayload.Profile.PlayerId = login.PlayerId; });
        // The login is answered later, through the callback. The friend tests build their ids from
        // PlayerId, so it must be filled before a test body starts.
        Await([] { return !Api().PlayerId().empty(); });
    }

    static KovatrimAPIServer& Api() { return *KovatrimAPIServer::instance; }
    static SyncSceneScript& Room() { return *SyncSceneScript::SyncSceneObject; }

    /// Game time stands still meanwhile, so nothing depends on how long the network takes.
    void Await(const std::function<bool()>& condition) {
        // The comma operator advances the engine by zero seconds before each look at the
        // condition. A failed ASSERT_TRUE leaves this helper but not the test that called it.
        ASSERT_TRUE(Eventually([&] { return engine->Advance(0), condition(); }));
    }

    void Enter(Enums::GameMode mode) {
        Game().GameMode = mode;
        World::LoadScene("SyncScean");
        Step(2);
    }

    // The game enters first and is alone in its room when the phone joins, which makes the game
    // the master. The phone bears the same name as the player on purpose.
    void MeetAsMaster() {
        Enter(Enums::GameMode::Online);
        Await([&] { return network.IsInRoom(); });
        other = &InLobby("Bea");
        other->JoinRandomRoom({kSubway});
        Await([&] { return other->Poll(), other->IsInRoom() && network.PlayerCount() == 2; });
    }

    /// Returns when the game has dealt with the call, and with all before it.
    void Hear(std::string name) {
        const std::string mark = "unknown" + std::to_string(++_marks);
        other->Relay(Call{0, RpcTarget::Others, kRoom, std::move(name)});
        other->Relay(Call{0, RpcTarget::Others, kRoom, "RPC_PlayerCharacter", {mark}});
        Await([&] { return Room().GetObject().Require<SyncSceneDataPlayer>().OpponentItemId == mark; });
    }

    // A limit of 0 suits a caller that has already waited for the menu.
    void ExpectMenu(std::string_view notice, double withinSeconds) {
        ASSERT_TRUE(StepUntil([] { return World::SceneName() == "Main"; }, withinSeconds));
        EXPECT_FALSE(SyncSceneScript::SyncSceneObject || network.IsConnected());
        EXPECT_TRUE(Game().Message->GetObject().IsActive());
        EXPECT_THAT(Game().Message->TextMessge->GetText(), testing::HasSubstr(notice));
    }

    Multiplayer& network = Multiplayer::Get();
    Phone* other = nullptr;

private:
    int _marks = 0;
};

TEST_F(MatchRoom, CallsOutOfTurnAndObjectsOtherThanOneRunnerAreDropped) {
    MeetAsMaster();
    other->Relay(Create{.serial = 1, .path = "Prefab/girl1"});
    for (const char* early : {"StartGame", "RPC_StartTheGame", "RPC_CreatePlayer", "RPC_LoadedGameScean",
                              "RPC_LoadGameOthers", "LoadSceneGame", "LoadSceneGame"}) {
        Hear(early);
    }
    EXPECT_FALSE(Game().PlayerGO || Game().OpponentGO || network.IsRoomOpen());
    // Each Hear has also sent a character such as "unknown1", and a name that the game doesn't
    // know leaves the picture as it was.
    EXPECT_EQ(Room().Player2Image->picture, ImageContainer::Get().PlayerSprite);

    ASSERT_TRUE(StepUntil([] { return World::SceneName() == "Game"; }));
    Hear("RPC_LoadedGameScean");
    Hear("RPC_LoadedGameScean");
    std::uint32_t serial = 1;
    // The serials run from 2 to 7, since 1 was used before the scene changed. Two objects tagged
    // "player" afterwards are the player's own runner and a single one for the opponent, however
    // many were requested.
    for (const char* path : {"Core/GameManager", "Prefab/punsh/Trap", "Prefab/PlayerMain/boy1", "Prefab/../Prefab/boy2",
                             "Prefab/girl2", "Prefab/boy3"}) {
        other->Relay(Create{.serial = ++serial, .path = path});
    }
    Hear("StartGame");
    EXPECT_FALSE(PlayerControl_Manager::IsUnderWay());
    EXPECT_EQ(World::FindTagged("player").size(), 2);
    EXPECT_FALSE(World::Find("Trap"));

    // StartGame alone has just failed to start the race. It takes effect once RPC_StartTheGame has
    // come before it in this scene.
    Hear("RPC_StartTheGame");
    Hear("StartGame");
    EXPECT_TRUE(PlayerControl_Manager::IsUnderWay());
    other->Disconnect();
    Await([] { return Game().Message->GetObject().IsActive(); });
    EXPECT_EQ(Game().Message->TitleText->GetText(), "Win") << "the leaver has the player's own name";
}

// The phone joins and then relays nothing, so the game has to give up by its own clock: up to 15
// seconds to reach the race's scene and up to 60 more to return to the menu.
TEST_F(MatchRoom, AMasterWhoseOpponentNeverSpeaksIsNotStranded) {
    MeetAsMaster();
    ASSERT_TRUE(StepUntil([] { return World::SceneName() == "Game"; }, 15));
    ExpectMenu("couldn't start", 60);
}

TEST_F(MatchRoom, NobodyJoinsOnceTheBotIsChosen) {
    Enter(Enums::GameMode::Online);
    Await([&] { return network.IsInRoom(); });
    ASSERT_TRUE(StepUntil([] { return Game().IsAIMode; }, 10.1));
    Phone& late = InLobby("Late");
    // An early try may still get into the room, so each round leaves first and asks again until
    // the answer is "no match".
    EXPECT_TRUE(Eventually([&] {
        late.LeaveRoom();
        late.JoinRandomRoom({kSubway});
        return late.Next() == "no match";
    }));
    EXPECT_TRUE(StepUntil(PlayerControl_Manager::IsUnderWay));
}

TEST_F(MatchRoom, AFriendMatchThatCannotComeAboutEndsInTheMenu) {
    const std::string stranger = server.NewPlayer().id;
    // The three ids fail for different reasons: xyz is not hexadecimal, A1_B2 doesn't contain the
    // player's own id, and the last one names a player who is not a friend.
    for (const std::string& ids :
         {Api().PlayerId() + "_xyz", std::string("A1_B2"), Api().PlayerId() + "_" + stranger}) {
        Api().SelectedFriend = {.Id = ids};
        Enter(Enums::GameMode::Friend);
        Await([] { return World::SceneName() == "Main"; });
        ExpectMenu("Failed To Join", 0);
        Step(2);
    }

    const std::string friendId = server.NewPlayer().id;
    server.Befriend(Api().PlayerId(), friendId);
    Api().SelectedFriend = {.Id = Api().PlayerId() + "_" + friendId};
    Enter(Enums::GameMode::Friend);
    Await([&] { return network.IsInRoom(); });
    // With a real friend the room does open, and the wait for that friend ends within 61 seconds
    // of game time.
    ExpectMenu("didn't come", 61);
}

} // namespace
} // namespace strivane::test
