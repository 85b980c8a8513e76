#include "online/components.h"

#include "online/friend_challenges.h"
#include "online/match_room.h"
#include "platform/scene/component_registry.h"

namespace strivane {

void RegisterOnlineComponents(ComponentRegistry& registry) {
    registry.Add<KovatrimFriendSystemScript>();
    registry.Add<SyncSceneScript>();
}

} // namespace strivane
