#pragma once

#include "wire/binary.h"

#include <span>

// The presence protocol, over TCP. A message is its command word, as a string, and then its fields; only the answer
// to a login is a bare int32_t, the connection's id.

namespace strivane::wire::presence {

inline constexpr std::uint16_t kDefaultPort = 50000;
/// The longest string is a list of friend ids.
inline constexpr ReadLimits kLimits{.stringBytes = 32 * 1024};

/// The command words, and the words that start a relayed message. Each travels as its name.
// clang-format off
enum class Commond {
    None, Alife, Login, Account, Chat, Out, Disconnect, Connect, Send, Reconnect, Search, NewPlayer, ExistPlayer,
    Receive, Challenge, Reject, Accept, Invite, Apply, Refuse, NoResult, AddFriend,
};
// clang-format on
STRIVANE_ENUM(Commond, None, Alife, Login, Account, Chat, Out, Disconnect, Connect, Send, Reconnect, Search, NewPlayer,
              ExistPlayer, Receive, Challenge, Reject, Accept, Invite, Apply, Refuse, NoResult, AddFriend)

/// A list of words as it travels: each word followed by "_".
std::string JoinWords(std::span<const std::string> words);
/// Whatever follows the last "_" is dropped.
std::vector<std::string> SplitWords(std::string_view list);

/// A player and their connection.
struct Identity {
    std::int32_t connection = 0;
    std::string player;
    std::string name;
    STRIVANE_FIELDS(Identity, connection, player, name)
};

/// A message that only names a player.
template <Commond Word>
struct Notice {
    static constexpr Commond kWord = Word;
    Identity who;
    STRIVANE_FIELDS(Notice, who)
};

/// From a client: it signs out but stays connected. From the server: a friend has gone.
using Disconnect = Notice<Commond::Disconnect>;

/// Stands for a word that the reader does not expect. It has no fields.
struct Unknown {
    static constexpr Commond kWord = Commond::None;
    STRIVANE_FIELDS(Unknown)
};

// From a client

struct Login {
    static constexpr Commond kWord = Commond::Login;
    std::string player;
    std::string idKind = "Id";
    std::string name;
    std::string friends;
    STRIVANE_FIELDS(Login, player, idKind, name, friends)
};

/// Signs in again on a live connection.
struct Connect {
    static constexpr Commond kWord = Commond::Connect;
    Identity who;
    std::string friends;
    STRIVANE_FIELDS(Connect, who, friends)
};

struct Alife {
    static constexpr Commond kWord = Commond::Alife;
    STRIVANE_FIELDS(Alife)
};

using Out = Notice<Commond::Out>;

struct Send {
    static constexpr Commond kWord = Commond::Send;
    static constexpr std::int32_t kByPlayer = -1;
    std::int32_t connection = 0;
    /// The target when `target` is kByPlayer, else the sender.
    std::string player;
    std::int32_t target = kByPlayer;
    std::string words;
    STRIVANE_FIELDS(Send, connection, player, target, words)
};

/// The sender has asked `other` to be friends.
struct Search {
    static constexpr Commond kWord = Commond::Search;
    Identity who;
    std::string other;
    STRIVANE_FIELDS(Search, who, other)
};

struct AddFriend {
    static constexpr Commond kWord = Commond::AddFriend;
    std::string player;
    std::string other;
    STRIVANE_FIELDS(AddFriend, player, other)
};

using ClientMessage = std::variant<Unknown, Login, Connect, Alife, Disconnect, Out, Send, Search, AddFriend>;

// From the server

/// A friend has logged in.
using NewPlayer = Notice<Commond::NewPlayer>;
/// A friend was online already.
using ExistPlayer = Notice<Commond::ExistPlayer>;
/// A friend has signed in again.
using FriendBack = Notice<Commond::Connect>;

struct Receive {
    static constexpr Commond kWord = Commond::Receive;
    std::int32_t connection = 0;
    std::string player;
    std::string words;
    STRIVANE_FIELDS(Receive, connection, player, words)
};

using ServerMessage = std::variant<Unknown, NewPlayer, ExistPlayer, FriendBack, Disconnect, Receive>;

template <class Message>
std::string Encode(const Message& message) {
    BinaryWriter writer;
    writer.Write(NameOf(Message::kWord));
    writer.Write(message);
    return writer.Take();
}

/// What these return counts only while the reader's status is Ok.
std::int32_t ReadLoginAnswer(BinaryReader& reader);
ClientMessage ReadClientMessage(BinaryReader& reader);
ServerMessage ReadServerMessage(BinaryReader& reader);

} // namespace strivane::wire::presence
