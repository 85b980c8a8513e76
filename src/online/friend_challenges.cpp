/*
 * Turns presence messages into reactions in the menu, and sends live challenges the other way. A
 * message is a list of words whose first names its kind; Receive picks the handler by it and then
 * empties the mailbox. SendChallenge remembers the selected friend in _sent, and an accept starts
 * a match only when it comes from that friend. The match itself begins with a change of scene in
 * StartFriendMatch.
 */
#include "online/friend_challenges.h"

#include "backend/api_server.h"
#include "core/const_variable.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "core/panels/message_ui.h"
#include "core/sound_manager.h"
#include "menus/main_ui.h"
#include "online/stored_challenges.h"
#include "platform/base/log.h"
#include "platform/scene/world.h"
#include "platform/services/back_end.h"

#include <algorithm>

namespace strivane {
namespace {

using TavrinAPIScript::Commond;

constexpr double kReconnectSeconds = 10;

KovatrimAPIServer& Api() {
    return *KovatrimAPIServer::instance;
}

// Presence is announced under the player's id, so offline play or an empty id leaves nothing to
// log in or out.
bool HasAccount() {
    return !GameManager::instance->IsOffline() && !Api().PlayerId().empty();
}

std::string PresenceHost() {
    return HostOf(DataInitialize::Get().SettingGame.URLSceneServer);
}

/// Null in any other scene.
MainUIScript* Menu() {
    return MainUIScript::instance.Get();
}

} // namespace

void SelectChallengeCity(std::string_view word) {
    GameManager::instance->inGameScene = word == kIstanbulWord ? Enums::Scean::Istanbul : Enums::Scean::Basic;
}

void StartFriendMatch(std::string_view city) {
    // Mode and city are set before the scene loads, because the match room reads both as it
    // starts, to choose how it pairs and which room it asks for.
    GameManager::instance->GameMode = Enums::GameMode::Friend;
    SelectChallengeCity(city);
    GameManager::instance->WaitingPanel(false);
    MainUIScript::instance->MessageUIChallenge->Hide();
    SoundManager::Get().StartVersusMusic();
    World::LoadScene(ConstVariable::Scenes::SyncScean);
}

void KovatrimFriendSystemScript::Login(const std::string& UserName) {
    if (!HasAccount()) {
        return;
    }
    std::vector<std::string> friendIds;
    for (const FriendInfo& entry : GameManager::Player.friends) {
        friendIds.push_back(entry.PlayerId);
    }
    // Four arguments select the base class's Login, which the using declaration in the class keeps
    // visible beside this overload.
    Login(PresenceHost(), Api().PlayerId(), UserName.empty() ? Api().DisplayName() : UserName, friendIds);
}

void KovatrimFriendSystemScript::LoginIfOffline(const std::string& UserName) {
    if (!TavrinView.IsOnline && !(UserName.empty() && Api().DisplayName().empty())) {
        Login(UserName);
    }
}

void KovatrimFriendSystemScript::SignOut() {
    // Dropped even without an account, so that an accept arriving later matches nobody and starts
    // no second match.
    _sent.reset();
    if (HasAccount()) {
        SignOut(PresenceHost(), Api().PlayerId(), Api().DisplayName());
    }
}

void KovatrimFriendSystemScript::SendChallenge(int connection, const std::string& city) {
    // With no friend selected this stays empty, and then no accept gets past IsFromChallenged.
    _sent = Api().SelectedFriend;
    TavrinView.RPC(connection, {TavrinView.IdClient, std::string(NameOf(Commond::Challenge)), city});
}

Task KovatrimFriendSystemScript::RejectAfterFinishTime() {
    co_await RealSeconds(WaitAnswer);
    LogInfo("Finish Challenge");
}

void KovatrimFriendSystemScript::Receive() {
    const std::vector<std::string>& words = TavrinView.ReceiveData;
    // The length is tested before the first word is read, so an empty message is harmless. A
    // challenge without its city has one word instead of two, matches no branch and is dropped.
    const auto is = [&](Commond kind, std::size_t length) {
        return words.size() >= length && words[0] == NameOf(kind);
    };
    if (is(Commond::Challenge, 2)) {
        OnChallenge(words[1]);
    } else if (is(Commond::Accept, 2)) {
        OnAccept(words[1]);
    } else if (is(Commond::Reject, 2)) {
        OnReject();
    } else if (is(Commond::Invite, 1)) {
        GameManager::instance->WaitingPanel(false);
        SystemFriendScript::PlayerOnline();
    } else if (is(Commond::NoResult, 1)) {
        GameManager::instance->WaitingPanel(false);
    }
    // Comes last, because words refers to the view's own list and the handlers still read the
    // sender from the view.
    TavrinView.EmptyMailbox();
}

void KovatrimFriendSystemScript::OnChallenge(const std::string& city) {
    const std::vector<FriendInfo>& friends = GameManager::Player.friends;
    const auto listed = std::ranges::find(friends, TavrinView.ReceiveCliendId, &FriendInfo::PlayerId);
    // A sender who is not in the friends list yields a blank entry, and the challenge is built
    // with an empty sender id and name.
    const FriendInfo sender = listed != friends.end() ? *listed : FriendInfo{};
    Challenge = {.TavrinId = TavrinView.ReceiveId,
                 .Id = Api().PlayerId() + "_" + sender.PlayerId,
                 .PlayFapId = Api().PlayerId(),
                 .DisplayName = Api().DisplayName(),
                 .PlayFapIdSender = sender.PlayerId,
                 .DisplayNameSender = sender.DisplayName,
                 .InGame = city,
                 .Order = std::string(NameOf(Commond::Challenge))};
    // The challenge is stored in any scene; just the notice needs the menu.
    if (Menu() != nullptr) {
        Menu()->MessageMainChallenge(Challenge);
    }
}

void KovatrimFriendSystemScript::OnAccept(const std::string& city) {
    // The menu test also covers StartFriendMatch, which uses the menu's challenge panel directly.
    if (Menu() == nullptr || !IsFromChallenged()) {
        return;
    }
    // Another row or another friend's challenge may have changed the selection during the wait.
    Api().SelectedFriend = std::exchange(_sent, std::nullopt);
    StartFriendMatch(city);
    LogInfo("Accept your challenge ...");
}

void KovatrimFriendSystemScript::OnReject() {
    // A rejection from another player leaves _sent in place, so the challenged friend can still
    // accept.
    if (IsFromChallenged()) {
        _sent.reset();
    }
    GameManager::instance->WaitingPanel(false);
    if (Menu() != nullptr && Menu()->IsLive()) {
        Menu()->FriendRejectRequiest();
    }
}

bool KovatrimFriendSystemScript::IsFromChallenged() const {
    // PlayFapIdSender holds the other player's id here, just as OnChallenge fills it for a
    // received challenge.
    return _sent && _sent->PlayFapIdSender == TavrinView.ReceiveCliendId;
}

void KovatrimFriendSystemScript::Reconnect() {
    // The delay runs as a task, so the mailbox is emptied at once and not after the ten seconds.
    Run(ReconnectLater());
    TavrinView.EmptyMailbox();
}

Task KovatrimFriendSystemScript::ReconnectLater() {
    co_await RealSeconds(kReconnectSeconds);
    TavrinView.OnlyOneConnect = true;
    Login("");
}

} // namespace strivane
