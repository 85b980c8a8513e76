/*
 * Exchanges the character ids of the two players in a match. The own id is read on start and sent
 * once both are in the room; an id that arrives is stored first, and then the match room redraws
 * the opponent's portrait from it.
 */
#include "online/match_data.h"

#include "core/game_manager.h"
#include "online/match_room.h"
#include "platform/services/multiplayer.h"
#include "platform/services/network_view.h"

namespace strivane {
namespace {

constexpr const char* kCharacterCall = "RPC_PlayerCharacter";

} // namespace

void SyncSceneDataPlayer::OnCreated() {
    GetObject().Require<NetworkView>().Accept(kCharacterCall, Callers::Anyone, this,
                                              &SyncSceneDataPlayer::RPC_PlayerCharacter);
}

void SyncSceneDataPlayer::OnStart() {
    PlayerItemId = GameManager::Player.CurrentPlayer.ItemID;
}

void SyncSceneDataPlayer::GetCharacter() const {
    if (Multiplayer::Get().PlayerCount() == SyncSceneScript::kPlayers) {
        GetObject().Require<NetworkView>().Call(kCharacterCall, RpcTarget::AllBuffered, PlayerItemId);
    }
}

void SyncSceneDataPlayer::RPC_PlayerCharacter(std::string id, RoomPlayer sender) {
    // The call goes to the sender as well, whose own id must not be taken for the opponent's.
    if (!Multiplayer::Get().IsLocal(sender)) {
        OpponentItemId = std::move(id);
        GetObject().Require<SyncSceneScript>().SetplayerImage();
    }
}

} // namespace strivane
