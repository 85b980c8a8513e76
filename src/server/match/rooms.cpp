#include "server/match/rooms.h"

#include <algorithm>
#include <utility>

namespace strivane::server {
namespace {

using namespace wire::match;

/// Beyond this a room still relays buffered messages but no longer keeps them.
constexpr std::size_t kMaxBufferedBytes = 32 * 1024;

/// A name of two player ids, joined by "_", is a room for those two.
bool IsFriendRoom(std::string_view name) {
    return name.find('_') != std::string_view::npos;
}

bool Matches(const RoomOptions& options, const std::vector<Property>& filter) {
    return std::ranges::all_of(filter, [&](const Property& wanted) {
        return std::ranges::count(options.lobbyProperties, wanted.key) > 0 &&
               std::ranges::count(options.properties, wanted) > 0;
    });
}

} // namespace

void Rooms::Admit(PeerId peer, std::string playerId, const Hello& hello) {
    _peersByPlayer[playerId] = peer;
    const Member& member = _members[peer] = {peer, std::move(playerId), hello.gameVersion, {0, hello.nickname}};
    Tell(member, Welcome{});
}

bool Rooms::Handle(PeerId peer, ClientMessage message) {
    return std::visit([&](auto& content) { return On(_members.at(peer), content); }, message);
}

void Rooms::Remove(PeerId peer) {
    if (const auto found = _members.find(peer); found != _members.end()) {
        Unseat(found->second);
        _peersByPlayer.erase(found->second.playerId);
        _members.erase(found);
    }
}

std::optional<Rooms::PeerId> Rooms::PeerOf(const std::string& playerId) const {
    const auto found = _peersByPlayer.find(playerId);
    return found != _peersByPlayer.end() ? std::optional(found->second) : std::nullopt;
}

bool Rooms::On(Member&, Hello&) {
    return false;
}

bool Rooms::On(Member& member, JoinRandom& request) {
    Unseat(member);
    if (Room* room = FindRandom(member, request.filter)) {
        Seat(member, *room, request.request);
    } else {
        member.failedSearch = std::move(request.filter);
        Tell(member, JoinFailed{request.request, JoinError::NoMatch});
    }
    return true;
}

bool Rooms::On(Member& member, JoinOrCreate& request) {
    if (request.name.empty() || request.options.maxPlayers == 0 || request.options.maxPlayers > kMaxRoomPlayers) {
        return false;
    }
    const auto failedSearch = member.failedSearch;
    Unseat(member);
    // Anyone else reaches a room only by the random search, while its master keeps it open and visible.
    if (!IsFor(member, request.name)) {
        Tell(member, JoinFailed{request.request, JoinError::NotAllowed});
        return true;
    }

    // Two players who search at the same moment both find nothing, and would each wait alone in a room of their own.
    const bool waitsForAnyone = failedSearch && request.options.visible && request.name == member.playerId;
    Room* room = waitsForAnyone ? FindRandom(member, *failedSearch) : nullptr;
    if (room == nullptr) {
        room = FindNamed(member, request.name);
        if (room != nullptr && !room->open) {
            // The last opponent may linger in the last race's room, which must not stand in the way of the next.
            std::exchange(room, nullptr)->name.clear();
        }
    }

    if (room == nullptr) {
        Seat(member, _rooms.emplace_back(Room{member.version, request.name, request.options}), request.request);
    } else if (room->members.size() >= room->options.maxPlayers) {
        Tell(member, JoinFailed{request.request, JoinError::Full});
    } else {
        Seat(member, *room, request.request);
    }
    return true;
}

bool Rooms::On(Member& member, Leave&) {
    Unseat(member);
    return true;
}

template <class Relayed>
bool Rooms::On(Member& member, Relayed& message) {
    // State travels on its own channel, so it can arrive after its sender has left.
    if (member.room == nullptr) {
        return true;
    }
    message.sender = member.seat.actor;
    const Packet packet = ToClient(message);
    return packet.bytes.size() <= kMaxMessageBytes && Relay(member, message, packet);
}

bool Rooms::Relay(Member& member, const Call& call, const Packet& packet) {
    if (call.target != RpcTarget::MasterClient) {
        TellOthers(member, packet);
    } else if (const Member* master = member.room->members.front(); master != &member) {
        _deliver(master->peer, packet);
    }
    if (call.target == RpcTarget::AllBuffered) {
        Keep(member, packet);
    }
    return true;
}

bool Rooms::Relay(Member& member, const Create& create, const Packet& packet) {
    if (create.serial != ++member.creations || member.creations > kMaxCreations) {
        return false;
    }
    TellOthers(member, packet);
    Keep(member, packet);
    return true;
}

bool Rooms::Relay(Member& member, const State&, const Packet& packet) {
    TellOthers(member, packet);
    return true;
}

bool Rooms::Relay(Member& member, const Access& access, const Packet& packet) {
    // Only the master decides who may still come. A guest's client says the same when a race begins, a moment after
    // the master, so its word is ignored rather than taken for a fault.
    if (member.room->members.front() != &member) {
        return true;
    }
    // A room that has given its name up stays closed: nothing tells any longer whom it was for.
    member.room->open = access.open && !member.room->name.empty();
    member.room->options.visible = access.visible;
    TellOthers(member, packet);
    return true;
}

void Rooms::Keep(const Member& member, const Packet& packet) {
    Room& room = *member.room;
    if (room.bufferedBytes + packet.bytes.size() <= kMaxBufferedBytes) {
        room.bufferedBytes += packet.bytes.size();
        room.buffer.push_back({member.seat.actor, packet});
    }
}

Rooms::Room* Rooms::FindRandom(const Member& member, const std::vector<Property>& filter) {
    const auto found = std::ranges::find_if(_rooms, [&](const Room& room) {
        return room.open && room.options.visible && room.members.size() < room.options.maxPlayers &&
               room.version == member.version && !IsFriendRoom(room.name) && Matches(room.options, filter);
    });
    return found != _rooms.end() ? &*found : nullptr;
}

Rooms::Room* Rooms::FindNamed(const Member& member, const std::string& name) {
    const auto found = std::ranges::find_if(
        _rooms, [&](const Room& room) { return room.name == name && room.version == member.version; });
    return found != _rooms.end() ? &*found : nullptr;
}

bool Rooms::IsFor(const Member& member, const std::string& name) {
    if (name == member.playerId) {
        return true;
    }
    const std::size_t joint = name.find('_');
    if (joint == std::string::npos) {
        return false;
    }
    const std::string first = name.substr(0, joint);
    const std::string second = name.substr(joint + 1);
    const std::string& other = first == member.playerId ? second : first;
    if ((first != member.playerId && second != member.playerId) || other.empty() || other == member.playerId) {
        return false;
    }
    FriendRoomAsks& asked = FriendRoomAsksOf(member.playerId);
    if (!asked.asks.WouldAdmit() || !asked.refusals.WouldAdmit()) {
        return false;
    }
    asked.asks.Admit();
    if (_acquainted(member.playerId, other)) {
        return true;
    }
    asked.refusals.Admit();
    return false;
}

Rooms::FriendRoomAsks& Rooms::FriendRoomAsksOf(const std::string& playerId) {
    if (_friendRoomAsks.size() >= _forgetFriendRoomAsksAt) {
        std::erase_if(_friendRoomAsks, [](const auto& entry) {
            return entry.second.asks.IsRested() && entry.second.refusals.IsRested();
        });
        _forgetFriendRoomAsksAt = std::max(kLeastFriendRoomAsksToForget, 2 * _friendRoomAsks.size());
    }
    return _friendRoomAsks[playerId];
}

bool Rooms::IsNamedAfter(const Room& room, const std::string& playerId) {
    if (room.name == playerId) {
        return true;
    }
    const std::size_t joint = room.name.find('_');
    return joint != std::string::npos &&
           (room.name.substr(0, joint) == playerId || room.name.substr(joint + 1) == playerId);
}

void Rooms::Seat(Member& member, Room& room, std::uint32_t request) {
    member.room = &room;
    member.seat.actor = ++room.lastActor;
    room.members.push_back(&member);

    Joined joined{request, room.name, room.options.visible, member.seat.actor};
    for (const Member* present : room.members) {
        joined.players.push_back(present->seat);
    }
    Tell(member, joined);
    for (const Buffered& buffered : room.buffer) {
        _deliver(member.peer, buffered.packet);
    }
    TellOthers(member, ToClient(PlayerEntered{member.seat}));
}

void Rooms::Unseat(Member& member) {
    member.failedSearch.reset();
    member.creations = 0;
    if (member.room == nullptr) {
        return;
    }
    TellOthers(member, ToClient(PlayerLeft{member.seat.actor}));

    Room& room = *std::exchange(member.room, nullptr);
    std::erase(room.members, &member);
    std::erase_if(room.buffer, [&](const Buffered& buffered) { return buffered.sender == member.seat.actor; });
    room.bufferedBytes = 0;
    for (const Buffered& buffered : room.buffer) {
        room.bufferedBytes += buffered.packet.bytes.size();
    }
    if (room.members.empty()) {
        _rooms.remove_if([&](const Room& other) { return &other == &room; });
    } else if (std::ranges::none_of(room.members,
                                    [&](const Member* present) { return IsNamedAfter(room, present->playerId); })) {
        // Under the name of one who has gone, those who stay would take that player in whenever their own search
        // found nothing else, as the room's master.
        room.name.clear();
        room.open = false;
    }
}

void Rooms::Tell(const Member& member, const ServerMessage& message) {
    _deliver(member.peer, ToClient(message));
}

void Rooms::TellOthers(const Member& member, const Packet& packet) {
    for (const Member* other : member.room->members) {
        if (other != &member) {
            _deliver(other->peer, packet);
        }
    }
}

} // namespace strivane::server
