#pragma once

#include "server/rate_limit.h"
#include "wire/match.h"

#include <functional>
#include <list>
#include <map>
#include <unordered_map>

namespace strivane::server {

/// The match rooms and the players who are in or between them. It decides who meets whom and who hears what, and
/// knows nothing of sockets.
class Rooms {
public:
    using PeerId = std::size_t;
    /// Each ask for a friend room reads the disk on the thread that relays every race, so one account may ask for this
    /// many at once, and for one more in each interval after that, over all its connections: a new one is made in a
    /// moment. A game asks for one a race, and a race lasts longer than the interval.
    static constexpr double kFriendRoomAsks = 30;
    static constexpr std::chrono::seconds kFriendRoomAskInterval{2};
    /// Of those asks, this many may be refused at once, and one more in each interval after that, so that one who
    /// tries name after name of rooms that are not theirs is soon stopped, while a game that is now and then refused,
    /// as when a challenge is withdrawn, is never held back for long.
    static constexpr double kFriendRoomRefusals = 8;
    static constexpr std::chrono::seconds kFriendRoomRefusalInterval{30};
    using Deliver = std::function<void(PeerId, const wire::match::Packet&)>;
    /// Whether two players may meet in a friend room: they are friends, or a challenge waits between them.
    using Acquainted = std::function<bool(const std::string& player, const std::string& other)>;

    Rooms(Deliver deliver, Acquainted acquainted) : _deliver(std::move(deliver)), _acquainted(std::move(acquainted)) {}

    /// Lets a peer, whose ticket has shown it to be this player, into the lobby.
    void Admit(PeerId peer, std::string playerId, const wire::match::Hello& hello);
    /// Acts on a message of an admitted peer. False when it is one that no sound client sends.
    bool Handle(PeerId peer, wire::match::ClientMessage message);
    /// Forgets a peer, admitted or not.
    void Remove(PeerId peer);

    std::optional<PeerId> PeerOf(const std::string& playerId) const;

private:
    struct Member;

    struct Buffered {
        wire::match::Actor sender;
        wire::match::Packet packet;
    };

    struct Room {
        std::string version;
        /// Empty once the room has given its name up: when none of the players that it is named after is in it any
        /// longer, or when one of them asks for it again after it closed.
        std::string name;
        wire::match::RoomOptions options;
        bool open = true;
        wire::match::Actor lastActor = 0;
        /// In the order of joining.
        std::vector<Member*> members;
        std::vector<Buffered> buffer;
        std::size_t bufferedBytes = 0;
    };

    struct Member {
        PeerId peer = 0;
        std::string playerId;
        std::string version;
        wire::match::RoomPlayer seat;
        Room* room = nullptr;
        std::uint32_t creations = 0;
        /// The filter of its last request, if that was a random join that found nothing.
        std::optional<std::vector<wire::match::Property>> failedSearch;
    };

    /// The friend rooms that an account has asked for, and those of them that it was refused.
    struct FriendRoomAsks {
        RateLimit asks{1.0 / kFriendRoomAskInterval.count(), kFriendRoomAsks};
        RateLimit refusals{1.0 / kFriendRoomRefusalInterval.count(), kFriendRoomRefusals};
    };

    bool On(Member& member, wire::match::Hello& hello);
    bool On(Member& member, wire::match::JoinRandom& request);
    bool On(Member& member, wire::match::JoinOrCreate& request);
    bool On(Member& member, wire::match::Leave& leave);
    template <class Relayed>
    bool On(Member& member, Relayed& message);

    bool Relay(Member& member, const wire::match::Call& call, const wire::match::Packet& packet);
    bool Relay(Member& member, const wire::match::Create& create, const wire::match::Packet& packet);
    bool Relay(Member& member, const wire::match::State& state, const wire::match::Packet& packet);
    bool Relay(Member& member, const wire::match::Access& access, const wire::match::Packet& packet);
    static void Keep(const Member& member, const wire::match::Packet& packet);

    Room* FindRandom(const Member& member, const std::vector<wire::match::Property>& filter);
    Room* FindNamed(const Member& member, const std::string& name);
    /// Whether a room of that name is for this player: their own, or a friend room of them and a friend. Beyond the
    /// friend rooms that the account may ask for, it is not, and nothing is read.
    bool IsFor(const Member& member, const std::string& name);
    FriendRoomAsks& FriendRoomAsksOf(const std::string& playerId);
    /// Whether the room is named after this player: their own, or a friend room of theirs.
    static bool IsNamedAfter(const Room& room, const std::string& playerId);
    void Seat(Member& member, Room& room, std::uint32_t request);
    void Unseat(Member& member);
    void Tell(const Member& member, const wire::match::ServerMessage& message);
    void TellOthers(const Member& member, const wire::match::Packet& packet);

    Deliver _deliver;
    Acquainted _acquainted;
    std::map<PeerId, Member> _members;
    std::map<std::string, PeerId> _peersByPlayer;
    /// Oldest first.
    std::list<Room> _rooms;
    /// By account, so that a new connection gives it no more. Those that have rested are forgotten once there are
    /// many, so that they cost little.
    static constexpr std::size_t kLeastFriendRoomAsksToForget = 1024;
    std::unordered_map<std::string, FriendRoomAsks> _friendRoomAsks;
    std::size_t _forgetFriendRoomAsksAt = kLeastFriendRoomAsksToForget;
};

} // namespace strivane::server
