/*
 * Hands the registry the twelve component types of the friends screens: the panel and its rows,
 * sharing and invitations, friend requests, the player search and the challenge screens. A type
 * that is to be registered through this function must be listed in it.
 */
#include "menus/friends/components.h"

#include "core/panels/message_ui.h"
#include "menus/friends/challenge_screens.h"
#include "menus/friends/friend_requests.h"
#include "menus/friends/friend_row.h"
#include "menus/friends/friends_panel.h"
#include "menus/friends/player_search.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/text_input.h"

namespace strivane {

void RegisterFriendScreens(ComponentRegistry& registry) {
    registry.Add<FirendUI, FirendItemsUI, ShareUI, InvitePlayerItem, InviteShareUI>();
    registry.Add<InvitationUI, MessageInvitationItem, NotificationAnimation, SearchUI, ItemsSearchUI>();
    registry.Add<SelectCityModeScript, AutoRefuseChallengeScript>();
}

} // namespace strivane
