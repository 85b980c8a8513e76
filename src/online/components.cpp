/*
 * Adds the online scripts, those of the friend system and those of the match room, to the given
 * registry of components in a single call.
 */
#include "online/components.h"

#include "online/friend_challenges.h"
#include "online/match_data.h"
#include "online/match_room.h"
#include "online/stored_challenges.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace strivane {

void RegisterOnlineComponents(ComponentRegistry& registry) {
    registry.Add<KovatrimFriendSystemScript, SystemFriendScript>();
    registry.Add<SyncSceneScript, SyncSceneDataPlayer, RoomLayoutGroup>();
}

} // namespace strivane
