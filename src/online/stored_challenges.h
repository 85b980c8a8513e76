#pragma once

#include "platform/scene/component.h"
#include "wire/web_api.h"

namespace strivane {

/// Looks after what the web API keeps for the player while the friends panel is closed. It lives in the menu.
class SystemFriendScript : public Component {
public:
    static inline Handle<SystemFriendScript> instance;

    float WaitForSecondToReconnection = 10;
    float RefrashStatus = 30;
    /// The stored challenge that is being handled.
    KovatrimFriend::Challengefriend Challenge;

    /// Handles the first stored challenge, if there is one.
    void ShowInvitation();
    /// Asks the web API for the waiting requests and challenges.
    static void PlayerOnline();
    /// Whether a friend has this display name.
    static bool ChickingListFriend(std::string_view name);
    /// Sends the heartbeat, unless the friends panel is showing and sends its own.
    static void UpdateStatus();

    /// Deletes the first stored challenge when it is a stranger's, starts the match when it is the answer to the
    /// player's own, and otherwise asks the player. Leaves it in `handled`.
    static void SettleFirstChallenge(KovatrimFriend::Challengefriend& handled);
    /// Takes a challenge out of the friends document, if it is still there.
    static void Forget(const KovatrimFriend::Challengefriend& challenge);

    void OnCreated() override { instance = this; }
    void OnStart() override;

    STRIVANE_FIELDS(SystemFriendScript, WaitForSecondToReconnection, RefrashStatus)
};

} // namespace strivane
