/*
 * Tracks which players are online and passes news and words between two players once each has
 * named the other. A line enters `_clients` through LogIn, its later messages go to the On
 * overloads, and Remove takes it out. `_byConnection` and `_signedIn` point at entries of
 * `_clients`, so an entry must leave them before it is erased. A client can be signed out while
 * its line stays connected. A false result means that the line must end.
 */
#include "server/presence/roster.h"

namespace strivane::server {
namespace {

using namespace wire::presence;

constexpr std::size_t kMaxIdBytes = 64;
constexpr std::size_t kMaxNameBytes = 200;
constexpr std::size_t kMaxWordsBytes = 1024;
constexpr std::size_t kMaxNamedPlayers = 1000;
/// The sender of the server's own words. It must be neither empty nor "None", which mean other things to a client.
constexpr const char* kServerName = "Tavrin";

std::string WordList(Commond word) {
    return JoinWords(std::array{std::string(NameOf(word))});
}

} // namespace

bool Roster::Handle(PresenceLine& line, const ClientMessage& message) {
    const auto client = _clients.find(&line);
    if (client == _clients.end()) {
        const auto* login = std::get_if<Login>(&message);
        return login != nullptr && LogIn(line, *login);
    }
    return std::visit([&](const auto& content) { return On(client->second, content); }, message);
}

void Roster::Remove(const PresenceLine& line) {
    if (const auto found = _clients.find(&line); found != _clients.end()) {
        SignOut(found->second);
        _byConnection.erase(found->second.who.connection);
        _clients.erase(found);
    }
}

void Roster::SetFriend(const std::string& playerId, const std::string& friendId, bool listed) {
    Client* client = SignedIn(playerId);
    if (client == nullptr) {
        return;
    }
    if (listed) {
        Name(*client, friendId);
        return;
    }
    if (const Client* other = Friend(*client, friendId)) {
        // Both are told before the name is erased, since Friend finds nobody once one side has
        // dropped the other. `other` keeps its own naming, so listing the friend again makes the
        // pair mutual at once.
        client->line->Send(Encode(Disconnect{other->who}));
        other->line->Send(Encode(Disconnect{client->who}));
    }
    client->named.erase(friendId);
}

bool Roster::LogIn(PresenceLine& line, const Login& login) {
    // Built outside the map, so a refused login leaves no entry behind. It is not signed in yet,
    // so the names that Identify adds send nothing.
    Client newcomer{.line = &line};
    if (!Identify(newcomer, login.player, login.name, login.friends)) {
        return false;
    }
    Client& client = _clients[&line] = std::move(newcomer);
    client.who.connection = FreeConnectionId();
    _byConnection[client.who.connection] = &client;

    wire::BinaryWriter answer;
    answer.Write(client.who.connection);
    // The bare number goes out before SignIn, so that it reaches the client ahead of the first
    // ExistPlayer.
    line.Send(answer.Take());
    SignIn<NewPlayer>(client);
    return true;
}

bool Roster::On(Client& client, const Connect& connect) {
    if (client.signedIn && connect.who.player == client.who.player) {
        if (connect.who.name.size() > kMaxNameBytes) {
            return false;
        }
        Reconnect(client, connect.friends);
        return true;
    }
    // The player may have changed: linking an account moves the game to another one.
    SignOut(client);
    // SignOut has to come before this: it needs the old player id and names, which Identify
    // overwrites.
    if (!Identify(client, connect.who.player, connect.who.name, connect.friends)) {
        return false;
    }
    SignIn<FriendBack>(client);
    return true;
}

bool Roster::On(Client&, const Alife&) {
    return true;
}

bool Roster::On(Client& client, const Disconnect&) {
    SignOut(client);
    return true;
}

bool Roster::On(Client& client, const Send& send) {
    if (send.words.size() > kMaxWordsBytes) {
        return false;
    }
    if (!client.signedIn) {
        return true;
    }

    const Client* target = nullptr;
    if (send.target == Send::kByPlayer) {
        target = Friend(client, send.player);
    } else if (const auto found = _byConnection.find(send.target); found != _byConnection.end()) {
        // A connection number only leads to a player id, which must still pass Friend.
        target = found->second->signedIn ? Friend(client, found->second->who.player) : nullptr;
    }

    // A stranger gets the same answer as for an absent friend, and so learns nothing.
    if (target != nullptr) {
        target->line->Send(Encode(Receive{client.who.connection, client.who.player, send.words}));
    } else {
        client.line->Send(Encode(Receive{0, kServerName, WordList(Commond::NoResult)}));
    }
    return true;
}

bool Roster::On(Client& client, const Search& search) {
    Name(client, search.other);
    // Unlike Send, this asks only that the other is signed in, not that they have named the
    // searcher, so an invitation can come before the naming is mutual.
    if (const Client* other = SignedIn(search.other); other != nullptr && other != &client && client.signedIn) {
        other->line->Send(Encode(Receive{client.who.connection, client.who.player, WordList(Commond::Invite)}));
    }
    return true;
}

bool Roster::On(Client& client, const AddFriend& add) {
    Name(client, add.other);
    return true;
}

bool Roster::Identify(Client& client, const std::string& playerId, const std::string& name, std::string_view friends) {
    if (playerId.size() > kMaxIdBytes || name.size() > kMaxNameBytes) {
        return false;
    }
    // Nothing in the client has changed up to here, so a refusal leaves its old identity whole.
    const auto profile = _accounts.Vouch(playerId, client.line->Address());
    if (!profile) {
        return false;
    }
    client.who.player = playerId;
    // Friends see the account's own name, whatever the client calls itself.
    client.who.name = profile->displayName;
    client.named.clear();
    // The account's own friends go first, so the cap cuts the client's list: after 990 of them,
    // only 10 new ids from the client still fit.
    for (const auto& list : {profile->friends, SplitWords(friends)}) {
        for (const std::string& id : list) {
            Name(client, id);
        }
    }
    return true;
}

// `Arrival` is what the friends hear: NewPlayer after a login, FriendBack after a Connect that
// signs in anew.
template <class Arrival>
void Roster::SignIn(Client& client) {
    // A player who comes back after losing the network is quicker than the time-out of the old line.
    if (Client* earlier = SignedIn(client.who.player)) {
        // Signing out before the entry below is replaced also clears the earlier client's flag, so
        // when its line is removed later, SignOut returns early and leaves the new entry alone.
        SignOut(*earlier);
        earlier->line->Close();
    }
    client.signedIn = true;
    _signedIn[client.who.player] = &client;

    for (const std::string& id : client.named) {
        if (const Client* other = Friend(client, id)) {
            client.line->Send(Encode(ExistPlayer{other->who}));
            other->line->Send(Encode(Arrival{client.who}));
        }
    }
}

void Roster::Reconnect(Client& client, std::string_view friends) {
    // The friends know already. The game forgot them as it signed in again, and learns of each anew.
    for (const std::string& id : client.named) {
        if (const Client* other = Friend(client, id)) {
            client.line->Send(Encode(ExistPlayer{other->who}));
        }
    }
    // Only a friend that this names for the first time is news, to either side.
    for (const std::string& id : SplitWords(friends)) {
        // Name sends nothing for an id already in the set. Run before the loop above, it would
        // have new friends announced to this client twice.
        Name(client, id);
    }
}

void Roster::SignOut(Client& client) {
    if (!client.signedIn) {
        return;
    }
    for (const std::string& id : client.named) {
        if (const Client* other = Friend(client, id)) {
            other->line->Send(Encode(Disconnect{client.who}));
        }
    }
    client.signedIn = false;
    _signedIn.erase(client.who.player);
}

// Whoever names second sets off the news. If A names B, nothing is sent; when B then names A, B
// gets ExistPlayer for A, and A gets NewPlayer for B.
void Roster::Name(Client& client, const std::string& otherId) {
    if (otherId.size() > kMaxIdBytes || otherId == client.who.player || client.named.size() >= kMaxNamedPlayers ||
        !client.named.insert(otherId).second) {
        return;
    }
    if (const Client* other = Friend(client, otherId); other != nullptr && client.signedIn) {
        client.line->Send(Encode(ExistPlayer{other->who}));
        other->line->Send(Encode(NewPlayer{client.who}));
    }
}

Roster::Client* Roster::SignedIn(const std::string& playerId) const {
    const auto found = _signedIn.find(playerId);
    return found != _signedIn.end() ? found->second : nullptr;
}

// Tests that `playerId` is signed in, but not that `client` is; callers see to that themselves.
Roster::Client* Roster::Friend(const Client& client, const std::string& playerId) const {
    Client* other = SignedIn(playerId);
    const bool mutual = other != nullptr && client.named.contains(playerId) && other->named.contains(client.who.player);
    return mutual ? other : nullptr;
}

std::int32_t Roster::FreeConnectionId() {
    do {
        // The remainder is taken before adding, so the count wraps without overflow: 2147483647
        // gives 0 + 1 = 1. It thus passes over 0, which marks the server's own words in Send.
        _lastConnection = _lastConnection % INT32_MAX + 1;
    } while (_byConnection.contains(_lastConnection));
    return _lastConnection;
}

} // namespace strivane::server
