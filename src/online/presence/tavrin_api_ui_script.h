#pragma once

#include "online/presence/tavrin_api_script.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace strivane {

/// The scene's front of the presence client: logging in and out, the poll that brings the reader thread's news to the
/// main thread, and pausing and quitting. A subclass supplies the game's reactions.
class TavrinAPIUIScript : public Component {
public:
    using Callback = Event<>;

    /// The server's host. Its port is the one that the back end's login named.
    std::string IP;
    /// The own back-end id and display name.
    std::string IdClient;
    std::string DisplayName;
    TavrinAPIScript::APISystemFriend TavrinView;
    /// How many friends were online at the last poll.
    int CountFriend = 0;
    /// The seconds that a challenger waits for the answer.
    int WaitAnswer = 10;
    STRIVANE_FIELDS(TavrinAPIUIScript, WaitAnswer)

    /// Raised when the application resumes.
    Callback InForceLogin;

    /// Goes online: on the live connection if there is one, else on a new one. Returns at once.
    virtual void Login(const std::string& host, const std::string& id, const std::string& name,
                       const std::vector<std::string>& friendIds);
    /// Goes offline, but keeps the connection for the next login.
    virtual void SignOut(const std::string& host, const std::string& id, const std::string& name);
    virtual bool IsFriendOnline(const std::string& friendId) const;
    /// Starts to open a new connection.
    virtual void Connect(const std::string& host, const std::string& id, const std::string& name);

    // Called by the poll

    /// A message is in the mailbox of TavrinView.
    virtual void Receive() { TavrinView.EmptyMailbox(); }
    /// The server asks for a new connection.
    virtual void Reconnect() { TavrinView.EmptyMailbox(); }
    /// The number of friends online has changed.
    virtual void InformationFriends() {}
    /// One of these two, every frame.
    virtual void Online() {}
    virtual void Offline() { TavrinView.ForgetFriends(); }

protected:
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    void SetIdentity(const std::string& id, const std::string& name);
};

} // namespace strivane
