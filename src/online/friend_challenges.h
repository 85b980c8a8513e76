#pragma once

#include "online/presence/tavrin_api_ui_script.h"
#include "wire/web_api.h"

namespace strivane {

/// The cities, as a challenge names them. Any word but the first stands for the second.
inline constexpr const char* kIstanbulWord = "Istanbul";
inline constexpr const char* kSubwayWord = "Subway";

/// Makes the city of this word that of the next race.
void SelectChallengeCity(std::string_view word);
/// Leaves the menu for the match room, to race `KovatrimAPIServer::SelectedFriend` in this city.
void StartFriendMatch(std::string_view city);

/// The presence client with the game's reactions: live challenges, their answers, and word of a new friend request.
class KovatrimFriendSystemScript : public TavrinAPIUIScript {
public:
    static inline Handle<KovatrimFriendSystemScript> instance;

    /// The last live challenge that was received.
    KovatrimFriend::Challengefriend Challenge;

    using TavrinAPIUIScript::Login;
    using TavrinAPIUIScript::SignOut;

    /// Shows the player as online, under the back end's display name when `UserName` is empty.
    void Login(const std::string& UserName);
    /// The same, unless the player has no name yet or is online already.
    void LoginIfOffline(const std::string& UserName);
    /// Shows the player as offline, for the length of a match.
    void SignOut();

    /// Sends a challenge to this connection, and from then on takes an "Accept" from the selected friend only.
    void SendChallenge(int connection, const std::string& city);
    Task RejectAfterFinishTime();

    void Receive() override;
    void Reconnect() override;

    void OnCreated() override { instance = this; }

private:
    void OnChallenge(const std::string& city);
    void OnAccept(const std::string& city);
    void OnReject();
    bool IsFromChallenged() const;
    Task ReconnectLater();

    /// The challenge that awaits its answer.
    std::optional<KovatrimFriend::Challengefriend> _sent;
};

} // namespace strivane
