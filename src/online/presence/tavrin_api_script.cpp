/*
 * Keeps a TCP session with the presence server on two background threads while the main thread
 * polls the results. The reader logs in, then files arrivals, departures and messages under the
 * lock; the keep-alive writes at intervals. Losing the connection on any thread sets the flags and
 * closes the client, which lets both loops finish. Only Close() joins the threads and frees the
 * client, so it runs before each new Open().
 */
#include "online/presence/tavrin_api_script.h"

#include "platform/base/log.h"
#include "platform/net/tcp_client.h"

#include <algorithm>
#include <condition_variable>
#include <utility>

namespace strivane::TavrinAPIScript {
namespace {

namespace presence = wire::presence;

constexpr std::chrono::milliseconds kKeepAliveTick{50};
// The counter has to pass 300, so a keep-alive goes out every 301 ticks of 50 ms, about 15 seconds
// apart. The tick also bounds how long the thread outlives a lost connection, since setting `done`
// doesn't wake it.
constexpr int kTicksBetweenKeepAlives = 300;
constexpr std::size_t kMaxOnlineFriends = 1000;
/// Far more than players send in the time of a frame; beyond it a server that floods the client loses its newest.
constexpr std::size_t kMaxWaitingMessages = 1000;

} // namespace

APISystemFriend::APISystemFriend() = default;

APISystemFriend::~APISystemFriend() {
    Close();
}

std::string APISystemFriend::IdCastomer() const {
    const std::scoped_lock lock(_lock);
    return _connectionId ? std::to_string(*_connectionId) : "";
}

int APISystemFriend::ConnectionId() const {
    const std::scoped_lock lock(_lock);
    return _connectionId.value_or(0);
}

void APISystemFriend::Open(const std::string& host, std::uint16_t port) {
    Close();
    // Close() has joined both threads, so these fields can be reset without the lock.
    _connectionId.reset();
    _friends.clear();
    _mailbox.clear();
    done = false;
    counter = 0;

    // Encoded here because the identity and the friend list belong to the main thread. The reader
    // gets its own copy and never touches those fields.
    const std::string login = presence::Encode(
        presence::Login{.player = IdClient, .name = DisplayName, .friends = presence::JoinWords(ClientFriendList)});
    // The client must exist before the threads start, as both use it without waiting for it.
    connection = std::make_unique<TcpClient>(presence::kLimits);
    outputThread = std::jthread([=, this] { ReadMessages(host, port, login); });
    inputThread = std::jthread([this](const std::stop_token& stop) { KeepAlive(stop); });
}

// Lose() must come before the joins: both loops run until `done` is set, and a stop request only
// cuts the keep-alive's sleep short. Assigning an empty jthread then joins the old one, and the
// client is freed last because the threads use it until they end. Does nothing if there is no
// connection.
void APISystemFriend::Close() {
    if (connection) {
        Lose();
        outputThread = {};
        inputThread = {};
        connection.reset();
    }
}

// May run on any of the three threads and more than once. It neither joins nor frees anything,
// because a thread cannot join itself.
void APISystemFriend::Lose() {
    {
        const std::scoped_lock lock(_lock);
        done = true;
        OnlyOneConnect = true;
        IsOnline = false;
    }
    connection->Close();
}

bool APISystemFriend::Announce() {
    {
        // Online first, or the reader would drop the server's list of friends if it came quickly.
        const std::scoped_lock lock(_lock);
        // Fails while the login is unanswered as well as after a loss, since there is no
        // connection id to announce yet.
        if (done || !_connectionId) {
            return false;
        }
        IsOnline = true;
    }
    // The lock has to be released by now: ConnectionId() takes it again, and so does Lose() if the
    // write fails.
    return Write(presence::Encode(
        presence::Connect{{ConnectionId(), IdClient, DisplayName}, presence::JoinWords(ClientFriendList)}));
}

void APISystemFriend::SendDisconnect(const std::string& id, const std::string& name) {
    Write(presence::Encode(presence::Disconnect{{ConnectionId(), id, name}}));
}

void APISystemFriend::Quit() {
    Write(presence::Encode(presence::Out{{ConnectionId(), IdClient, DisplayName}}));
    Close();
}

std::vector<ChallengeAndInvitation> APISystemFriend::Friend() const {
    const std::scoped_lock lock(_lock);
    return _friends;
}

int APISystemFriend::FriendCount() const {
    const std::scoped_lock lock(_lock);
    return static_cast<int>(_friends.size());
}

void APISystemFriend::ForgetFriends() {
    const std::scoped_lock lock(_lock);
    if (!IsOnline) {
        _friends.clear();
    }
}

bool APISystemFriend::TakeMessage() {
    const std::scoped_lock lock(_lock);
    if (_mailbox.empty()) {
        return false;
    }
    const presence::Receive message = std::move(_mailbox.front());
    _mailbox.pop_front();
    ReceiveId = message.connection;
    ReceiveCliendId = message.player;
    ReceiveData = presence::SplitWords(message.words);
    return true;
}

// Clears only the message taken last. Those still queued stay and are taken later.
void APISystemFriend::EmptyMailbox() {
    ReceiveId = 0;
    ReceiveCliendId.clear();
    ReceiveData.clear();
}

void APISystemFriend::RPC(const std::string& targetId, const std::vector<std::string>& words) {
    // The target is named by its player id, with kByPlayer standing where the other overload puts
    // a connection number.
    WriteIfLoggedIn(presence::Encode(
        presence::Send{ConnectionId(), targetId, presence::Send::kByPlayer, presence::JoinWords(words)}));
}

void APISystemFriend::RPC(int targetConnection, const std::vector<std::string>& parameters) {
    if (!parameters.empty()) {
        // Parameters "me", "hello", "there" send the words "hello" and "there", with "me" in the
        // player field. An empty list has no first element to split off, hence the check above.
        const std::string words = presence::JoinWords(std::span(parameters).subspan(1));
        WriteIfLoggedIn(presence::Encode(presence::Send{ConnectionId(), parameters.front(), targetConnection, words}));
    }
}

void APISystemFriend::SearchPlayer(const std::string& id, const std::string& name, const std::string& otherId) {
    WriteIfLoggedIn(presence::Encode(presence::Search{{ConnectionId(), id, name}, otherId}));
}

void APISystemFriend::AddToMyFriendList(const std::string& friendId) {
    // The list grows even when nothing can be sent, so a later login that uses this list still
    // carries the friend.
    ClientFriendList.push_back(friendId);
    WriteIfLoggedIn(presence::Encode(presence::AddFriend{IdClient, friendId}));
}

void APISystemFriend::DisplayMessage(std::string_view text) {
    WriteLog(LogLevel::Info, text);
}

// Must not be called with the lock held, because a failed write goes through Lose(), which takes
// it.
bool APISystemFriend::Write(const std::string& message) {
    if (!connection || done) {
        return false;
    }
    try {
        connection->Write(message);
        return true;
    } catch (const NetError& error) {
        LogWarning("Tavrin System: {}", error.what());
        Lose();
        return false;
    }
}

void APISystemFriend::WriteIfLoggedIn(const std::string& message) {
    if (!IdCastomer().empty()) {
        Write(message);
    }
}

void APISystemFriend::ReadMessages(const std::string& host, std::uint16_t port, const std::string& login) {
    try {
        connection->Connect(host, port);
        connection->Write(login);
        const std::int32_t id = connection->Read(presence::ReadLoginAnswer);
        // Close() may have set `done` while the answer was on its way. Without this check the
        // flags would say online again for a connection that has been given up.
        if (const std::scoped_lock lock(_lock); !done) {
            _connectionId = id;
            OnlyOneConnect = false;
            IsOnline = true;
        }

        while (!done) {
            const presence::ServerMessage message = connection->Read(presence::ReadServerMessage);
            // While signed out, messages are still read but dropped, so the connection stays
            // usable for Announce().
            if (const std::scoped_lock lock(_lock); IsOnline) {
                std::visit([this](const auto& content) { Take(content); }, message);
            }
        }
    } catch (const NetError& error) {
        // An error after `done` comes from the connection having been given up already, so it
        // isn't logged.
        if (!done) {
            LogWarning("Tavrin System: {}", error.what());
        }
    }
    Lose();
}

void APISystemFriend::KeepAlive(const std::stop_token& stop) {
    // Nobody else locks this mutex or notifies the condition; the wait merely needs a lock. The
    // sleep ends after a full tick or at a stop request.
    std::mutex unshared;
    std::unique_lock lock(unshared);
    std::condition_variable_any sleep;
    while (!done) {
        sleep.wait_for(lock, stop, kKeepAliveTick, [] { return false; });
        if (counter > kTicksBetweenKeepAlives) {
            counter = 0;
            Write(presence::Encode(presence::Alife{}));
        }
        ++counter;
    }
}

template <Commond Word>
void APISystemFriend::Take(const presence::Notice<Word>& arrival) {
    const presence::Identity& who = arrival.who;
    // A friend already listed keeps the first entry, and a full list ignores newcomers.
    if (_friends.size() < kMaxOnlineFriends &&
        std::ranges::count(_friends, who.player, &ChallengeAndInvitation::IdentityClient) == 0) {
        _friends.push_back({std::to_string(who.connection), who.player, who.name});
    }
}

void APISystemFriend::Take(const presence::Disconnect& departure) {
    // Matched by connection rather than by player, in the decimal text that the arrival stored. An
    // unknown connection changes nothing.
    const auto gone =
        std::ranges::find(_friends, std::to_string(departure.who.connection), &ChallengeAndInvitation::Id);
    if (gone != _friends.end()) {
        _friends.erase(gone);
    }
}

void APISystemFriend::Take(const presence::Receive& message) {
    // One without a sender would read as no message at all.
    if (!message.player.empty() && _mailbox.size() < kMaxWaitingMessages) {
        _mailbox.push_back(message);
    }
}

} // namespace strivane::TavrinAPIScript
