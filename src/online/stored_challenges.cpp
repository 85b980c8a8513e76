/*
 * Works through the challenges in the web API's friends document, one entry per call and the front
 * one first. A stranger's entry or a ready one is removed both on the server and in the local
 * copy, while any other is put to the player. At start, outside offline mode, it also reads the
 * reconnection wait and sends a first heartbeat.
 */
#include "online/stored_challenges.h"

#include "backend/api_server.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "core/logger.h"
#include "menus/friends/friends_panel.h"
#include "menus/main_ui.h"
#include "online/friend_challenges.h"
#include "wire/numbers.h"

#include <fmt/core.h>

#include <algorithm>

namespace strivane {

using KovatrimFriend::Challengefriend;
using Order = Enums::FriendAndChallenge;

void SystemFriendScript::OnStart() {
    if (GameManager::instance->IsOffline()) {
        return;
    }
    // The setting is text; if it isn't a number, the default of 10 seconds stays.
    if (const auto seconds = ParseInt(DataInitialize::Get().SettingGame.WaitForSecondToReconnection)) {
        WaitForSecondToReconnection = static_cast<float>(*seconds);
    }
    UpdateStatus();
}

void SystemFriendScript::ShowInvitation() {
    SettleFirstChallenge(Challenge);
}

void SystemFriendScript::SettleFirstChallenge(Challengefriend& handled) {
    KovatrimAPIServer& api = *KovatrimAPIServer::instance;
    // With nothing stored, `handled` keeps what it held before.
    if (api.FriendSubServer.Challengefriend.empty()) {
        return;
    }
    // A copy, because Forget() erases the stored entry while its fields are still being compared
    // and passed on.
    handled = api.FriendSubServer.Challengefriend.front();

    // Friends are recognised by display name, not by id, so a sender whose name isn't in the
    // player's list counts as a stranger.
    if (!ChickingListFriend(handled.DisplayNameSender)) {
        api.ConnectWithSubServer(Order::Delete, handled.PlayFapIdSender, handled.DisplayNameSender);
        Forget(handled);
    } else if (handled.Order == NameOf(Order::Ready)) {
        StartFriendMatch(handled.InGame);
        api.ConnectWithSubServer(Order::DeleteAlone, handled.PlayFapIdSender, handled.DisplayNameSender);
        api.SelectedFriend = {.Id = handled.Id,
                              .PlayFapId = handled.PlayFapId,
                              .DisplayName = handled.DisplayName,
                              .PlayFapIdSender = handled.PlayFapIdSender,
                              .DisplayNameSender = handled.DisplayNameSender};
        Forget(handled);
    } else {
        // The entry stays stored while the player decides. Until Forget() or a new document
        // removes it, the next call finds it at the front again.
        MainUIScript::instance->MessageMainChallenge(handled, 0);
    }
}

void SystemFriendScript::Forget(const Challengefriend& challenge) {
    std::vector<Challengefriend>& stored = KovatrimAPIServer::instance->FriendSubServer.Challengefriend;
    const auto found = std::ranges::find_if(stored, [&](const Challengefriend& entry) {
        // Both must match: forgetting a challenge leaves an entry with the same id but another
        // order, such as the `Ready` one, in place.
        return entry.Id == challenge.Id && entry.Order == challenge.Order;
    });
    if (found != stored.end()) {
        stored.erase(found);
    }
}

void SystemFriendScript::PlayerOnline() {
    KovatrimAPIServer& api = *KovatrimAPIServer::instance;
    KovatrimCore::Logger::Log(fmt::format("Invitation : ( {} )", api.FriendSubServer.listfriend.size()));
    // Until the player has a name, nothing is requested.
    if (!GameManager::Player.NamePlayer.empty()) {
        api.ConnectWithSubServer(Order::Receive, "None", "None");
    }
}

bool SystemFriendScript::ChickingListFriend(std::string_view name) {
    return std::ranges::count(GameManager::Player.friends, name, &FriendInfo::DisplayName) > 0;
}

void SystemFriendScript::UpdateStatus() {
    if (FirendUI::Shown() == nullptr) {
        KovatrimAPIServer::instance->UpdatePlayerData();
    }
}

} // namespace strivane
