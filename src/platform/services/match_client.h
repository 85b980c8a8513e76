#pragma once

#include "platform/scene/event.h"
#include "wire/match.h"

namespace strivane {

class MatchConnection;

using wire::match::DisconnectCause;
using wire::match::JoinError;
using wire::match::RoomOptions;
using wire::match::RoomPlayer;
using wire::match::RpcTarget;
using RoomProperty = wire::match::Property;

/// Where the match service is, and the ticket that it asks for.
struct MatchAccess {
    std::string host;
    std::uint16_t port = 0;
    std::string ticket;
};

/// A player's standing with the match service: the connection, the lobby, and the room with its players. It knows
/// nothing of objects; the game uses it as Multiplayer. Main thread only. No call blocks, and every event is raised
/// from Poll.
class MatchClient {
public:
    MatchClient();
    virtual ~MatchClient();

    // The connection

    /// Ends any earlier connection. `connected` or, within seconds, `disconnected` follows.
    void Connect(const MatchAccess& access, std::string gameVersion, std::string nickname);
    /// Leaves the room and the service, after what was sent. Raises nothing.
    void Disconnect();
    /// From `connected` on.
    bool IsConnected() const { return _stage >= Stage::InLobby; }
    /// Connected, and neither in a room nor on the way to one.
    bool IsInLobby() const { return _stage == Stage::InLobby; }

    // Rooms. A join is made from the lobby; from anywhere else it returns false and nothing follows.

    /// Joins the longest-waiting open room with these properties. `joinedRoom` or `joinRandomFailed` follows.
    bool JoinRandomRoom(std::vector<RoomProperty> filter);
    /// The name is the own player id or, for a room that admits only those two, two ids joined by "_". The options
    /// count when the room is new. `joinedRoom` or `joinRoomFailed` follows.
    bool JoinOrCreateRoom(std::string name, RoomOptions options);
    /// Back to the lobby at once, from a room or from the way to one; otherwise nothing. Raises nothing.
    void LeaveRoom();
    bool IsInRoom() const { return _stage == Stage::InRoom; }

    /// Empty outside a room.
    const std::string& RoomName() const { return _room.name; }
    bool IsRoomOpen() const { return _room.open; }
    /// Nobody can join a closed room. Outside a room these do nothing.
    void SetRoomOpen(bool open) { SetAccess(open, _room.visible); }
    void SetRoomVisible(bool visible) { SetAccess(_room.open, visible); }

    // Players. The pointers are null outside a room, and good until the next Poll.

    /// In the order of joining, the local player included.
    const std::vector<RoomPlayer>& Players() const { return _room.players; }
    int PlayerCount() const { return static_cast<int>(_room.players.size()); }
    const RoomPlayer* FindPlayer(wire::match::Actor actor) const;
    const RoomPlayer* LocalPlayer() const { return FindPlayer(_room.self); }
    /// The first player who is not the local one.
    const RoomPlayer* OtherPlayer() const;
    /// The player who has been in the room longest.
    const RoomPlayer* MasterClient() const { return _room.players.empty() ? nullptr : &_room.players.front(); }
    bool IsLocal(const RoomPlayer& player) const { return player.actor == _room.self; }
    bool IsMasterClient() const { return IsInRoom() && MasterClient() == LocalPlayer(); }

    Event<> connected;
    /// Follows `connected`, unless one of its listeners has gone on to a room.
    Event<> joinedLobby;
    Event<> joinedRoom;
    Event<> joinRandomFailed;
    Event<JoinError> joinRoomFailed;
    /// About other players only. The list of players is already up to date.
    Event<const RoomPlayer&> playerEntered;
    Event<const RoomPlayer&> playerLeft;
    /// The connection could not be opened, or has ended without being asked to.
    Event<DisconnectCause> disconnected;

    // For the engine and the tools

    /// Handles what has arrived.
    void Poll();
    /// Sends a call, a creation or state to the room, if in one. One beyond the protocol's limits is logged instead.
    void Relay(const wire::match::ClientMessage& message);
    /// Whether the service owes an answer, or another player's clock is running beside this one.
    bool NeedsWallClock() const;
    /// The bytes of this connection so far, both ways and with all headers.
    std::uint64_t Traffic() const;

protected:
    /// What another player of the room has relayed.
    virtual void OnRelayed(const wire::match::Call& /*call*/, const RoomPlayer& /*sender*/) {}
    virtual void OnRelayed(const wire::match::Create& /*create*/, const RoomPlayer& /*sender*/) {}
    virtual void OnRelayed(const wire::match::State& /*state*/, const RoomPlayer& /*sender*/) {}
    /// The room is behind, whatever the reason.
    virtual void OnRoomLeft() {}

    /// Makes the running Poll leave further messages to the next one.
    void HoldMessages() { _holding = true; }

private:
    enum class Stage { Disconnected, Connecting, InLobby, Joining, InRoom };

    struct Room {
        std::string name;
        bool open = false;
        bool visible = false;
        wire::match::Actor self = 0;
        std::vector<RoomPlayer> players;
    };

    bool Send(const wire::match::ClientMessage& message);
    bool Join(const wire::match::ClientMessage& request);
    void SetAccess(bool open, bool visible);
    void ForgetRoom(Stage next);

    template <class Relayed>
    void Take(const Relayed& message);
    void Take(const wire::match::Access& access);
    void Take(const wire::match::Welcome& welcome);
    void Take(const wire::match::Joined& joined);
    void Take(const wire::match::JoinFailed& failure);
    void Take(const wire::match::PlayerEntered& entered);
    void Take(const wire::match::PlayerLeft& left);

    std::unique_ptr<MatchConnection> _connection;
    /// Connections that are still saying goodbye.
    std::vector<std::unique_ptr<MatchConnection>> _closing;
    Stage _stage = Stage::Disconnected;
    /// The number of the last join; answers to earlier ones are stale.
    std::uint32_t _request = 0;
    bool _holding = false;
    Room _room;
};

} // namespace strivane
