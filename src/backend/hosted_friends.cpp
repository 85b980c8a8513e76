#include "backend/api_server.h"
#include "core/game_manager.h"
#include "core/logger.h"
#include "platform/services/back_end.h"

namespace strivane {

void KovatrimAPIServer::GetFriendsList() {
    BackEnd::Get().Send(
        this, FriendsRequest{}, [](const FriendsResult& result) { GameManager::Player.friends = result.Friends; },
        [](const BackEndError&) { KovatrimCore::Logger::Log("No Friends found"); });
}

} // namespace strivane
