#pragma once

#include "wire/binary.h"

// The match protocol: one message to an ENet packet. State travels on the unreliable channel, all else on the
// reliable one. The order of the alternatives of each variant is part of the protocol.

namespace strivane::wire::match {

inline constexpr std::size_t kMaxMessageBytes = 1100;
inline constexpr ReadLimits kLimits{.stringBytes = 200, .items = 16};
/// With the limit on strings, this keeps the answer to a join within one message.
inline constexpr std::uint32_t kMaxRoomPlayers = 4;
/// How many objects one player may create in a room.
inline constexpr std::uint32_t kMaxCreations = 16;

/// A player's place in a room, counted from 1 in the order of joining and never given out twice.
using Actor = std::uint32_t;

using Vector = std::array<float, 3>;
/// An argument of a remote call, or an item of streamed state.
using Value = std::variant<bool, std::int32_t, float, std::string, Vector>;

/// Names a networked object on all phones of a room.
struct ViewId {
    /// 0 for an object that is part of a scene.
    Actor creator = 0;
    /// Counts the creator's creations, from 1; for an object of a scene, the number that the scene gives it.
    std::uint32_t serial = 0;
    /// Which of the template's networked objects it is, in tree order.
    std::uint32_t part = 0;
    STRIVANE_FIELDS(ViewId, creator, serial, part)

    friend bool operator==(const ViewId&, const ViewId&) = default;
};

struct Property {
    std::string key;
    std::int32_t value = 0;
    STRIVANE_FIELDS(Property, key, value)

    friend bool operator==(const Property&, const Property&) = default;
};

struct RoomOptions {
    std::uint32_t maxPlayers = 2;
    /// Whether a random join may find the room.
    bool visible = true;
    std::vector<Property> properties;
    /// The keys of the properties that a random join may filter by.
    std::vector<std::string> lobbyProperties;
    STRIVANE_FIELDS(RoomOptions, maxPlayers, visible, properties, lobbyProperties)
};

struct RoomPlayer {
    Actor actor = 0;
    std::string nickname;
    STRIVANE_FIELDS(RoomPlayer, actor, nickname)
};

/// Who runs a remote call. A buffered call is also kept for those who join later.
enum class RpcTarget { All, AllBuffered, Others, MasterClient };
STRIVANE_ENUM(RpcTarget, All, AllBuffered, Others, MasterClient)

enum class JoinError { NoMatch, Full, Closed, NotAllowed };
STRIVANE_ENUM(JoinError, NoMatch, Full, Closed, NotAllowed)

// Relayed between players. The server fills in `sender` and never echoes a message to it.

struct Call {
    Actor sender = 0;
    RpcTarget target = RpcTarget::All;
    ViewId view;
    std::string name;
    std::vector<Value> arguments;
    STRIVANE_FIELDS(Call, sender, target, view, name, arguments)
};

/// Makes an object from a template on the other phones. Always buffered.
struct Create {
    Actor sender = 0;
    std::uint32_t serial = 0;
    std::string path;
    Vector position{};
    /// Euler angles, in degrees.
    Vector rotation{};
    STRIVANE_FIELDS(Create, sender, serial, path, position, rotation)
};

struct ViewState {
    ViewId view;
    std::vector<Value> values;
    STRIVANE_FIELDS(ViewState, view, values)
};

/// One network tick of everything that the sender owns.
struct State {
    Actor sender = 0;
    std::vector<ViewState> views;
    STRIVANE_FIELDS(State, sender, views)
};

/// Changes whether the room can be joined and found.
struct Access {
    Actor sender = 0;
    bool open = true;
    bool visible = true;
    STRIVANE_FIELDS(Access, sender, open, visible)
};

// From a client

/// The first message of a connection.
struct Hello {
    std::string ticket;
    /// Only players of the same version meet.
    std::string gameVersion;
    std::string nickname;
    STRIVANE_FIELDS(Hello, ticket, gameVersion, nickname)
};

struct JoinRandom {
    /// Comes back in the answer.
    std::uint32_t request = 0;
    std::vector<Property> filter;
    STRIVANE_FIELDS(JoinRandom, request, filter)
};

struct JoinOrCreate {
    std::uint32_t request = 0;
    std::string name;
    RoomOptions options;
    STRIVANE_FIELDS(JoinOrCreate, request, name, options)
};

struct Leave {
    STRIVANE_FIELDS(Leave)
};

using ClientMessage = std::variant<Call, Create, State, Access, Hello, JoinRandom, JoinOrCreate, Leave>;

// From the server

struct Welcome {
    STRIVANE_FIELDS(Welcome)
};

/// Followed by the room's buffered messages.
struct Joined {
    std::uint32_t request = 0;
    std::string room;
    bool visible = true;
    Actor self = 0;
    /// In the order of joining; the first is the master client.
    std::vector<RoomPlayer> players;
    STRIVANE_FIELDS(Joined, request, room, visible, self, players)
};

struct JoinFailed {
    std::uint32_t request = 0;
    JoinError error = JoinError::NoMatch;
    STRIVANE_FIELDS(JoinFailed, request, error)
};

struct PlayerEntered {
    RoomPlayer player;
    STRIVANE_FIELDS(PlayerEntered, player)
};

struct PlayerLeft {
    Actor actor = 0;
    STRIVANE_FIELDS(PlayerLeft, actor)
};

using ServerMessage = std::variant<Call, Create, State, Access, Welcome, Joined, JoinFailed, PlayerEntered, PlayerLeft>;

/// Why a connection ended. The server gives it as the data of ENet's disconnection.
enum class DisconnectCause : std::uint32_t {
    ConnectionLost,
    Unreachable,
    TicketRefused,
    BadMessage,
    Replaced,
    ServerStopped
};
STRIVANE_ENUM(DisconnectCause, ConnectionLost, Unreachable, TicketRefused, BadMessage, Replaced, ServerStopped)

enum class Channel : std::uint8_t { Reliable, Unreliable };
inline constexpr std::size_t kChannelCount = 2;

struct Packet {
    Channel channel = Channel::Reliable;
    std::string bytes;
};

Packet ToServer(const ClientMessage& message);
Packet ToClient(const ServerMessage& message);
/// Nothing unless the bytes are exactly one message within the limits.
std::optional<ClientMessage> DecodeClientMessage(std::string_view bytes);
std::optional<ServerMessage> DecodeServerMessage(std::string_view bytes);

} // namespace strivane::wire::match
