#include "online/match_room.h"

#include "platform/services/multiplayer.h"
#include "platform/services/network_view.h"

namespace strivane {

void SyncSceneScript::LeaveMatch() {
    if (Multiplayer::Get().IsInRoom()) {
        Multiplayer::Get().LeaveRoom();
    }
    if (SyncSceneObject) {
        SyncSceneObject->GetObject().Destroy();
    }
}

void SyncSceneScript::RunGame() {
    GetObject().Require<NetworkView>().Call("StartGame", RpcTarget::All);
}

} // namespace strivane
