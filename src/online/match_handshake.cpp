// The master client loads the race first and the other phone after it; then each makes its runner, and both count down
// from the same call.

#include "backend/api_server.h"
#include "core/const_variable.h"
#include "core/game_manager.h"
#include "online/match_room.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/world.h"
#include "platform/services/multiplayer.h"
#include "platform/services/network_view.h"
#include "race/hud/race_hud.h"
#include "race/race_manager.h"
#include "race/runner/player_control.h"

namespace strivane {
namespace {

namespace scenes = ConstVariable::Scenes;

/// From the pairing to the start, with time for two slow phones to load the city one after the other.
constexpr float kLongestHandshake = 60;

/// The other player makes one object in a match: a runner.
bool IsOpponentsRunner(const std::string& path) {
    // Without a slash, find gives npos, npos + 1 wraps to 0, and the whole path counts as the
    // character.
    const std::string character = path.substr(path.find('/') + 1);
    // The path must equal what RunnerTemplate builds for that character, so no other object gets
    // through, and once OpponentGO is set a second runner is refused.
    return !GameManager::instance->OpponentGO && path == PlayerControl_Manager::RunnerTemplate(character);
}

} // namespace

void SyncSceneScript::AcceptRemoteCalls() {
    _view->Accept("LoadSceneGame", Callers::Anyone, this, &SyncSceneScript::LoadSceneGame);
    _view->Accept("RPC_LoadGameOthers", Callers::MasterClient, this, &SyncSceneScript::RPC_LoadGameOthers);
    _view->Accept("RPC_LoadedGameScean", Callers::Anyone, this, &SyncSceneScript::RPC_LoadedGameScean);
    _view->Accept("RPC_CreatePlayer", Callers::MasterClient, this, &SyncSceneScript::RPC_CreatePlayer);
    _view->Accept("RPC_StartTheGame", Callers::Anyone, this, &SyncSceneScript::RPC_StartTheGame);
    _view->Accept("StartGame", Callers::Anyone, this, &SyncSceneScript::StartGame);
    // Runners are admitted only after RPC_CreatePlayer has moved this phone on from Loaded; until
    // then the other phone can place nothing here.
    Multiplayer::Get().AllowTemplates(this, [this](const std::string& path, const RoomPlayer&) {
        return _stage >= Stage::Spawned && IsOpponentsRunner(path);
    });
}

// Steps to the next value of Stage, so the order of that enum is the order of the handshake and
// must not be changed lightly. A call expecting Paired leaves the stage at Loading; the same call
// again finds Loading, is logged and dropped, and so cannot load the scene twice.
bool SyncSceneScript::Advance(Stage from, std::string_view call) {
    if (_stage != from) {
        LogWarning("match: dropped the call {}: out of turn", call);
        return false;
    }
    _stage = static_cast<Stage>(static_cast<int>(from) + 1);
    return true;
}

// TheSceneLoaded compares the loaded scene with this same answer, so the fallback to the basic
// scene holds there too.
const char* SyncSceneScript::RaceScene() {
    const bool istanbul = GameManager::instance->inGameScene == Enums::Scean::Istanbul;
    return istanbul && KovatrimAPIServer::HasIstanbul() ? scenes::IstanbulSceane : scenes::GameSceane;
}

void SyncSceneScript::LoadSceneGame() {
    // The opponent wait may have got here first.
    if (_stage != Stage::Searching) {
        return;
    }
    _stage = Stage::Paired;
    // Closed and hidden, so that nobody takes a seat that falls free while the race is loading.
    Multiplayer::Get().SetRoomOpen(false);
    Multiplayer::Get().SetRoomVisible(false);
    GameManager::instance->IsAIMode = false;
    GameManager::instance->IsOnline = true;
    // Covers the whole handshake: if the other phone stalls at any step before the race, this one
    // returns to the menu.
    Run(ExpectWithin(kLongestHandshake, Stage::Racing, "FR.MatchNotStarted"));
    Run(WaitThenGoToGameScene());
}

void SyncSceneScript::TheSceneLoaded(const std::string& name) {
    // The room outlives its scene and hears of other loads too; only the race scene, while it is
    // awaited, counts.
    if (_stage != Stage::Loading || name != RaceScene()) {
        return;
    }
    _stage = Stage::Loaded;
    // The second phone starts to load only on the master's word, so its own report back means that
    // both have the scene.
    if (Multiplayer::Get().IsMasterClient()) {
        _view->Call("RPC_LoadGameOthers", RpcTarget::Others);
    } else {
        _view->Call("RPC_LoadedGameScean", RpcTarget::MasterClient);
    }
}

void SyncSceneScript::RPC_LoadGameOthers() {
    // The master makes this step from Paired to Loading itself, in WaitThenGoToGameScene.
    if (Advance(Stage::Paired, "RPC_LoadGameOthers")) {
        Multiplayer::Get().LoadLevel(RaceScene());
    }
}

void SyncSceneScript::RPC_LoadedGameScean() {
    // Leaves the stage alone, since RPC_CreatePlayer reaches the master too and advances it there.
    if (_stage == Stage::Loaded && Multiplayer::Get().IsMasterClient()) {
        _view->Call("RPC_CreatePlayer", RpcTarget::All);
    }
}

void SyncSceneScript::RPC_CreatePlayer() {
    if (!Advance(Stage::Loaded, "RPC_CreatePlayer")) {
        return;
    }
    GameManager::instance->WaitingPanel(true);
    Multiplayer& service = Multiplayer::Get();
    // The master takes lane 0 and the other phone a lane from 1 up, so the two runners cannot
    // start in the same one. The upper bound is excluded, as it is for the index in Timer.
    const int lane = service.IsMasterClient() ? 0 : Random::Range(1, PlayerControl::kLanes);
    const std::string path = PlayerControl_Manager::RunnerTemplate(GameManager::Player.CurrentPlayer.ItemID);
    service.Instantiate(path, PlayerControl::StartPosition(lane)).Require<PlayerControl>().PlaceAtStart(lane);
    PanelGame->SetActive(false);
    // Only one phone announces the start, after making its own runner; the call reaches both.
    if (!service.IsMasterClient()) {
        _view->Call("RPC_StartTheGame", RpcTarget::All);
    }
}

void SyncSceneScript::RPC_StartTheGame() {
    if (Advance(Stage::Spawned, "RPC_StartTheGame")) {
        GameManager::instance->WaitingPanel(false);
        InGameOnlineUIScript::Instance->startOtherPlayer();
    }
}

void SyncSceneScript::RunGame() {
    _view->Call("StartGame", RpcTarget::All);
}

void SyncSceneScript::StartGame() {
    // If both phones send StartGame, the first call starts the race and the second is dropped
    // here.
    if (!Advance(Stage::CountingDown, "StartGame")) {
        return;
    }
    // The stages can run through without the opponent's runner having appeared on this phone, and
    // then there is nobody to race.
    if (GameManager::instance->OpponentGO) {
        PlayerControl_Manager::Instance->IsRacing = true;
    } else {
        GiveUp("FR.MatchNotStarted");
    }
}

} // namespace strivane
