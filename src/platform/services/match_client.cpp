/*
 * Tracks a player's stage with the match service, from disconnected through the lobby to a room,
 * and turns arriving messages into events. Requests go out through Send; Poll receives messages
 * one at a time and hands each to the Take overload for its type, where one that does not fit the
 * present stage or room is ignored. Leaving and disconnecting both end in ForgetRoom.
 */
#include "platform/services/match_client.h"

#include "platform/base/log.h"
#include "platform/net/match_connection.h"

#include <algorithm>

namespace strivane {

using namespace wire::match;

// Defined here, where MatchConnection is complete: the header only declares it, and a unique_ptr
// needs the whole type to delete it.
MatchClient::MatchClient() = default;
MatchClient::~MatchClient() = default;

void MatchClient::Connect(const MatchAccess& access, std::string gameVersion, std::string nickname) {
    Disconnect();
    _connection = std::make_unique<MatchConnection>(access.host, access.port);
    _stage = Stage::Connecting;
    _connection->Send(ToServer(Hello{access.ticket, std::move(gameVersion), std::move(nickname)}));
}

void MatchClient::Disconnect() {
    if (_connection) {
        _connection->Close();
        // The move leaves _connection null, so a second Disconnect does nothing and a running Poll
        // ends its loop.
        _closing.push_back(std::move(_connection));
        ForgetRoom(Stage::Disconnected);
    }
}

bool MatchClient::JoinRandomRoom(std::vector<RoomProperty> filter) {
    // Join raises the counter only after a successful send. With _request at 4 the message carries
    // 5 and the counter then becomes 5; a refused join uses up no number.
    return Join(JoinRandom{_request + 1, std::move(filter)});
}

bool MatchClient::JoinOrCreateRoom(std::string name, RoomOptions options) {
    return Join(JoinOrCreate{_request + 1, std::move(name), std::move(options)});
}

bool MatchClient::Join(const ClientMessage& request) {
    if (!IsInLobby() || !Send(request)) {
        return false;
    }
    ++_request;
    _stage = Stage::Joining;
    return true;
}

void MatchClient::LeaveRoom() {
    // Relies on the order of Stage, where Joining and InRoom come last.
    if (_stage >= Stage::Joining) {
        Send(Leave{});
        ForgetRoom(Stage::InLobby);
    }
}

void MatchClient::ForgetRoom(Stage next) {
    _stage = next;
    // Emptied before the hook runs, so that an override of OnRoomLeft already finds no room and no
    // players.
    _room = {};
    OnRoomLeft();
}

void MatchClient::SetAccess(bool open, bool visible) {
    if (IsInRoom()) {
        _room.open = open;
        _room.visible = visible;
        Send(Access{.open = open, .visible = visible});
    }
}

const RoomPlayer* MatchClient::FindPlayer(Actor actor) const {
    const auto found = std::ranges::find(_room.players, actor, &RoomPlayer::actor);
    return found != _room.players.end() ? &*found : nullptr;
}

const RoomPlayer* MatchClient::OtherPlayer() const {
    const auto found = std::ranges::find_if(_room.players, [&](const RoomPlayer& player) { return !IsLocal(player); });
    return found != _room.players.end() ? &*found : nullptr;
}

void MatchClient::Relay(const ClientMessage& message) {
    if (IsInRoom()) {
        Send(message);
    }
}

// Needs a connection. Callers make sure of it through the stage, which is Disconnected whenever
// _connection is null.
bool MatchClient::Send(const ClientMessage& message) {
    Packet packet = ToServer(message);
    // The server would end the connection over it.
    if (!DecodeClientMessage(packet.bytes)) {
        LogError("match: a message beyond the protocol's limits is not sent");
        return false;
    }
    _connection->Send(std::move(packet));
    return true;
}

bool MatchClient::NeedsWallClock() const {
    return _stage == Stage::Connecting || _stage == Stage::Joining || OtherPlayer() != nullptr;
}

std::uint64_t MatchClient::Traffic() const {
    return _connection ? _connection->Traffic() : 0;
}

void MatchClient::Poll() {
    std::erase_if(_closing, [](const auto& connection) { return connection->Ending().has_value(); });

    // A listener may disconnect, or connect anew, at any turn.
    for (_holding = false; _connection && !_holding;) {
        // Asked before Receive, so that an ending counts only once a later look finds no message.
        // In the other order, a message that came in between the two could be lost.
        const std::optional<DisconnectCause> ending = _connection->Ending();
        if (const std::optional<ServerMessage> message = _connection->Receive()) {
            std::visit([this](const auto& content) { Take(content); }, *message);
            continue;
        }
        if (ending) {
            LogWarning("match: disconnected ({})", NameOf(*ending));
            // Comes before the event, so that a listener may connect anew without having its new
            // connection closed here.
            Disconnect();
            disconnected.Raise(*ending);
        }
        return;
    }
}

template <class Relayed>
void MatchClient::Take(const Relayed& message) {
    // State may outrun the news of its sender's arrival, or trail that of the departure.
    if (const RoomPlayer* sender = FindPlayer(message.sender); sender != nullptr && !IsLocal(*sender)) {
        // Passes a copy, because the sender points into the room's list, which a handler can empty
        // by leaving.
        OnRelayed(message, RoomPlayer(*sender));
    }
}

void MatchClient::Take(const Access& access) {
    if (IsInRoom()) {
        _room.open = access.open;
        _room.visible = access.visible;
    }
}

void MatchClient::Take(const Welcome&) {
    if (_stage != Stage::Connecting) {
        return;
    }
    _stage = Stage::InLobby;
    connected.Raise();
    if (IsInLobby()) {
        joinedLobby.Raise();
    }
}

void MatchClient::Take(const Joined& joined) {
    // The local player must be listed exactly once: self 3 among actors 1 and 3 is accepted, among
    // 1 and 2 or twice 3 it is not. As PlayerLeft never removes the local player, LocalPlayer and
    // MasterClient are not null while in a room.
    const bool seated = std::ranges::count(joined.players, joined.self, &RoomPlayer::actor) == 1;
    // If join 5 is abandoned and join 6 is under way, a late answer to 5 finds the right stage but
    // the wrong number, and is ignored.
    if (_stage == Stage::Joining && joined.request == _request && seated) {
        _stage = Stage::InRoom;
        _room = {joined.room, true, joined.visible, joined.self, joined.players};
        joinedRoom.Raise();
    }
}

void MatchClient::Take(const JoinFailed& failure) {
    if (_stage != Stage::Joining || failure.request != _request) {
        return;
    }
    _stage = Stage::InLobby;
    if (failure.error == JoinError::NoMatch) {
        joinRandomFailed.Raise();
    } else {
        joinRoomFailed.Raise(failure.error);
    }
}

void MatchClient::Take(const PlayerEntered& entered) {
    // A full room or an actor already listed leaves the list as it is and raises nothing, which
    // keeps actors unique for FindPlayer.
    if (IsInRoom() && _room.players.size() < kMaxRoomPlayers && FindPlayer(entered.player.actor) == nullptr) {
        _room.players.push_back(entered.player);
        playerEntered.Raise(entered.player);
    }
}

void MatchClient::Take(const PlayerLeft& left) {
    const auto found = std::ranges::find(_room.players, left.actor, &RoomPlayer::actor);
    if (found != _room.players.end() && !IsLocal(*found)) {
        // Copied before the erase, since the event hands out a reference to the player.
        const RoomPlayer player = *found;
        _room.players.erase(found);
        playerLeft.Raise(player);
    }
}

} // namespace strivane
