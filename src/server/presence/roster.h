#pragma once

#include "wire/presence.h"

#include <map>
#include <set>
#include <unordered_map>

namespace strivane::server {

/// What presence needs to know of the accounts.
class PresenceAccounts {
public:
    struct Profile {
        std::string displayName;
        std::vector<std::string> friends;
    };

    virtual ~PresenceAccounts() = default;
    /// Nothing unless the player holds a valid ticket that was issued to this address.
    virtual std::optional<Profile> Vouch(const std::string& playerId, const std::string& address) = 0;
};

/// One client's line, as the roster sees it.
class PresenceLine {
public:
    virtual ~PresenceLine() = default;
    virtual const std::string& Address() const = 0;
    /// Neither of these calls back into the roster before it returns.
    virtual void Send(std::string_view bytes) = 0;
    virtual void Close() = 0;
};

/// Who is online, who is told so, and who may send to whom. Two players are friends when each has named the other,
/// in the back end's friend list or in a message here. It knows nothing of sockets.
class Roster {
public:
    explicit Roster(PresenceAccounts& accounts) : _accounts(accounts) {}

    /// Acts on a message. False when the line must be closed.
    bool Handle(PresenceLine& line, const wire::presence::ClientMessage& message);
    /// Forgets a line, known or not.
    void Remove(const PresenceLine& line);

    /// Follows a change in the back end's friend list of `playerId`.
    void SetFriend(const std::string& playerId, const std::string& friendId, bool listed);

private:
    struct Client {
        PresenceLine* line = nullptr;
        wire::presence::Identity who;
        bool signedIn = false;
        std::set<std::string> named;
    };

    bool LogIn(PresenceLine& line, const wire::presence::Login& login);
    bool On(Client& client, const wire::presence::Connect& connect);
    bool On(Client& client, const wire::presence::Alife& alife);
    bool On(Client& client, const wire::presence::Disconnect& disconnect);
    bool On(Client& client, const wire::presence::Send& send);
    bool On(Client& client, const wire::presence::Search& search);
    bool On(Client& client, const wire::presence::AddFriend& add);
    /// Every other message ends the line.
    template <class Message>
    bool On(Client&, const Message&) {
        return false;
    }

    /// Makes the client that player, not yet signed in. False when the accounts do not vouch for it.
    bool Identify(Client& client, const std::string& playerId, const std::string& name, std::string_view friends);
    /// `Arrival` is the message that tells the friends.
    template <class Arrival>
    void SignIn(Client& client);
    /// A sign-in of the player who is signed in on this line already. It reads no accounts: the login did, and the
    /// friend lists have been followed since.
    void Reconnect(Client& client, std::string_view friends);
    void SignOut(Client& client);
    void Name(Client& client, const std::string& otherId);
    Client* SignedIn(const std::string& playerId) const;
    /// The signed-in client of that player, if the two are friends.
    Client* Friend(const Client& client, const std::string& playerId) const;
    std::int32_t FreeConnectionId();

    PresenceAccounts& _accounts;
    std::map<const PresenceLine*, Client> _clients;
    std::unordered_map<std::int32_t, Client*> _byConnection;
    std::unordered_map<std::string, Client*> _signedIn;
    std::int32_t _lastConnection = 0;
};

} // namespace strivane::server
