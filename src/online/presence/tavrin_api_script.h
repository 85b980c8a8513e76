#pragma once

#include "wire/presence.h"

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace strivane {

class TcpClient;

namespace TavrinAPIScript {

using wire::presence::Commond;

/// One friend who is online.
struct ChallengeAndInvitation {
    /// The id of the friend's connection, as decimal text.
    std::string Id;
    /// The friend's back-end player id.
    std::string IdentityClient;
    std::string PlayerName;
};

/// The connection to the Tavrin presence server, with its reader and keep-alive threads. Everything public is for the
/// main thread, and none of it waits for the network. What is sent without a connection is dropped.
class APISystemFriend {
public:
    APISystemFriend();
    ~APISystemFriend();

    /// The own back-end id and display name.
    std::string IdClient;
    std::string DisplayName;
    /// The back-end ids of the player's friends, which a login sends.
    std::vector<std::string> ClientFriendList;

    /// Logged in and not signed out.
    std::atomic<bool> IsOnline = false;
    /// Whether the next login opens a new connection.
    std::atomic<bool> OnlyOneConnect = true;
    /// Stops both threads; they set it themselves when the connection is lost.
    std::atomic<bool> done = false;
    /// The keep-alive's ticks since it last wrote.
    std::atomic<int> counter = 0;

    /// This connection's id as decimal text; empty until the server has answered the login.
    std::string IdCastomer() const;

    // The connection

    /// Ends any earlier connection, and starts the threads that open a new one and log in.
    void Open(const std::string& host, std::uint16_t port);
    /// Signs in again on the live connection. False when that turns out to be lost.
    bool Announce();
    /// Sends "Disconnect". The connection and its threads stay.
    void SendDisconnect(const std::string& id, const std::string& name);
    /// Sends "Out", and ends the connection and both threads.
    void Quit();

    // The friends who are online

    /// A copy, since the reader thread may change the list at any time.
    std::vector<ChallengeAndInvitation> Friend() const;
    int FriendCount() const;
    /// Empties the list, unless the client is online: the server tells of each friend only once.
    void ForgetFriends();

    // The mailbox. It keeps every message in the order of arrival until the frame takes it.

    /// The message that was taken last: its sender's connection and back-end id, and its words.
    int ReceiveId = 0;
    std::string ReceiveCliendId;
    std::vector<std::string> ReceiveData;

    /// Moves the oldest message that the reader has left into those three fields. False when it has left nothing.
    bool TakeMessage();
    void EmptyMailbox();

    // Sending

    /// Sends words to the friend with this back-end id.
    void RPC(const std::string& targetId, const std::vector<std::string>& words);
    /// Sends words to a friend's connection. The first parameter is the own back-end id, the rest are the words.
    void RPC(int targetConnection, const std::vector<std::string>& parameters);
    /// Tells the server that the player has asked `otherId` to be friends.
    void SearchPlayer(const std::string& id, const std::string& name, const std::string& otherId);
    void AddToMyFriendList(const std::string& friendId);

    static void DisplayMessage(std::string_view text);

private:
    void Close();
    /// Writes a message whole. False, having given the connection up, when it cannot.
    bool Write(const std::string& message);
    /// The same for a message that means nothing before the login's answer.
    void WriteIfLoggedIn(const std::string& message);
    void Lose();
    int ConnectionId() const;

    void ReadMessages(const std::string& host, std::uint16_t port, const std::string& login);
    void KeepAlive(const std::stop_token& stop);

    // Called by the reader, which holds the lock.
    template <Commond Word>
    void Take(const wire::presence::Notice<Word>& arrival);
    void Take(const wire::presence::Disconnect& departure);
    void Take(const wire::presence::Receive& message);
    void Take(const wire::presence::Unknown&) {}

    /// Guards the next three fields, and each change of several flags at once.
    mutable std::mutex _lock;
    std::optional<int> _connectionId;
    std::vector<ChallengeAndInvitation> _friends;
    std::deque<wire::presence::Receive> _mailbox;

    /// Replaced only while neither thread runs.
    std::unique_ptr<TcpClient> connection;
    /// The reader.
    std::jthread outputThread;
    /// The keep-alive.
    std::jthread inputThread;
};

} // namespace TavrinAPIScript
} // namespace strivane
