/*
 * Drives the presence client from the scene. Logging in reuses a live connection where it can, and
 * signing out or pausing only marks the client offline, so that the connection survives for the
 * next login. Each frame compares the reader thread's results with the last poll and turns them
 * into virtual calls for a subclass.
 */
#include "online/presence/tavrin_api_ui_script.h"

#include "core/logger.h"
#include "platform/base/log.h"
#include "platform/services/back_end.h"

#include <algorithm>

namespace strivane {
namespace {

using TavrinAPIScript::ChallengeAndInvitation;
using TavrinAPIScript::Commond;

bool CheckId(const std::string& id) {
    if (id.empty()) {
        KovatrimCore::Logger::LogError("Tavrin System: you have to instert your name.");
    }
    return !id.empty();
}

} // namespace

void TavrinAPIUIScript::Login(const std::string& host, const std::string& id, const std::string& name,
                              const std::vector<std::string>& friendIds) {
    if (!CheckId(id)) {
        return;
    }
    IP = host;
    // Has to precede Announce(), which goes online: from then on the list is kept, and the
    // server's fresh one arrives.
    TavrinView.ForgetFriends();
    TavrinView.ClientFriendList = friendIds;
    // When already online, only the local friend list is replaced; nothing is sent and the
    // identity stays.
    if (TavrinView.IsOnline) {
        return;
    }

    // OnlyOneConnect turns false only once the server has answered, so a login during a pending
    // one starts over with a new connection.
    if (!TavrinView.OnlyOneConnect) {
        SetIdentity(id, name);
        if (TavrinView.Announce()) {
            return;
        }
        KovatrimCore::Logger::LogError("Tavrin System: Server Down !!");
    }
    Connect(host, id, name);
}

void TavrinAPIUIScript::SignOut(const std::string& /*host*/, const std::string& id, const std::string& name) {
    if (!CheckId(id) || !TavrinView.IsOnline) {
        return;
    }
    if (!TavrinView.OnlyOneConnect) {
        TavrinView.SendDisconnect(id, name);
    }
    // Offline first, because ForgetFriends() keeps the list while online. The reader then adds
    // nobody until the next login.
    TavrinView.IsOnline = false;
    TavrinView.ForgetFriends();
}

bool TavrinAPIUIScript::IsFriendOnline(const std::string& friendId) const {
    return std::ranges::count(TavrinView.Friend(), friendId, &ChallengeAndInvitation::IdentityClient) > 0;
}

void TavrinAPIUIScript::Connect(const std::string& host, const std::string& id, const std::string& name) {
    SetIdentity(id, name);
    const int announced = BackEnd::Get().Login().PresencePort;
    // A port of 0 counts as none announced and gives the default.
    TavrinView.Open(host, announced != 0 ? static_cast<std::uint16_t>(announced) : wire::presence::kDefaultPort);
}

void TavrinAPIUIScript::SetIdentity(const std::string& id, const std::string& name) {
    TavrinView.IdClient = IdClient = id;
    TavrinView.DisplayName = DisplayName = name;
}

void TavrinAPIUIScript::OnFrame() {
    TavrinView.IsOnline ? Online() : Offline();

    // Counted once, or a friend who arrived during the handlers would never be reported.
    const int count = TavrinView.FriendCount();
    if (count != CountFriend) {
        InformationFriends();
    }
    // At most one message a frame, so three waiting messages take three frames. While offline they
    // stay queued.
    if (TavrinView.IsOnline && TavrinView.TakeMessage()) {
        // A sender id equal to the name of `None` marks the server's request to reconnect, not a
        // friend's message.
        TavrinView.ReceiveCliendId == NameOf(Commond::None) ? Reconnect() : Receive();
    }
    CountFriend = count;
}

void TavrinAPIUIScript::OnPause(bool paused) {
    if (paused) {
        TavrinView.SendDisconnect(IdClient, DisplayName);
        TavrinView.IsOnline = false;
    } else {
        // Resuming doesn't log in by itself; that is left to whoever listens to the event.
        InForceLogin.Raise();
    }
    LogInfo("IsPause{}", paused ? "True" : "False");
}

void TavrinAPIUIScript::OnQuit() {
    TavrinView.Quit();
    LogInfo("IsQuit");
}

} // namespace strivane
