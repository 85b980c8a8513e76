/*
 * Checks the server's rules for rooms: who gets in by search or by name, what the master may
 * change, whom a call reaches, and what ends a connection. Phones act as the game's client does,
 * while raw players send single messages of their own choosing. The tests read what each side is
 * told, one event after another, so the order of events is part of what they check. Where a change
 * brings no event of its own, a call is sent behind it, and the arrival of that call shows that
 * the change has been handled.
 */
#include "platform/net/match_connection.h"
#include "support/match_fixture.h"
#include "support/raw_match_peer.h"

#include <fmt/core.h>

namespace strivane::test {
namespace {

using namespace wire::match;

/// How many friend rooms the server lets one connection ask for at once, and how many of them may be refused.
constexpr int kFriendRoomAsks = 30;
// Both numbers are written out here, so they have to be adapted by hand when the server's limits
// change.
constexpr int kFriendRoomRefusals = 8;

class MatchRooms : public testing::Test, public MatchSetting {};

/// A player on another address, with a client of their own.
struct RawPlayer {
    /// The nickname is also the account's name, which the others are shown.
    RawPlayer(const TestServer& server, const std::string& nickname, const std::string& address = "127.0.0.2")
        : player(server.NewPlayer(nickname)), peer(address, server.MatchPort()) {
        peer.Greet(player.ticket, nickname);
    }

    // No Leave is sent first. One who still sits in a friend room can ask again and is answered
    // again, which the tests of the limits rely on.
    std::string TryToEnter(const std::string& name, const RoomOptions& options = OpenRoom(kSubway)) {
        peer.Send(JoinOrCreate{1, name, options});
        // News about other players is passed over: in the test of race after race, Bea never reads
        // that Ada entered, yet her next answer is "joined".
        return peer.NextAnswer();
    }

    std::string Search() {
        peer.Send(JoinRandom{2, {kSubway}});
        return peer.NextAnswer();
    }

    TestPlayer player;
    RawMatchPeer peer;
};

TEST_F(MatchRooms, ARandomJoinNeedsAnOpenVisibleRoomOfTheSameModeAndVersion) {
    RoomOptions hidden = OpenRoom(kSubway);
    hidden.visible = false;
    Hosting("Hidden", hidden);
    Hosting("Unlisted", {.properties = {kSubway}});
    Hosting("Elsewhere", OpenRoom(kIstanbul));
    Visiting(Hosting("Full"), "Guest");
    // Three seats and two players leave one free, so only the closing can keep Bea out of this
    // room.
    Phone& closed = Hosting("Closed", OpenRoom(kSubway, 3));
    Phone& witness = Visiting(closed, "Witness");
    closed.SetRoomOpen(false);
    // Closing the room gives the witness no event to wait for. The call is sent after it, so once
    // the call is read, the closing has arrived too.
    closed.CallRoom(RpcTarget::Others, "Done");
    EXPECT_EQ(witness.Next(), "Closed calls Done");
    EXPECT_FALSE(witness.IsRoomOpen());

    Phone& bea = InLobby("Bea");
    bea.JoinRandomRoom({kSubway});
    EXPECT_EQ(bea.Next(), "no match");

    // This room suits Bea's search, so the refusal of the newer phone can only come from its
    // version. Bea then repeats the search that failed before and gets in.
    Phone& ada = Hosting("Ada");
    Phone& newer = InLobby("Newer", "v2");
    newer.JoinRandomRoom({kSubway});
    EXPECT_EQ(newer.Next(), "no match");

    bea.JoinRandomRoom({kSubway});
    EXPECT_EQ(bea.Next(), "joined as 2 of 2");
    EXPECT_EQ(ada.Next(), "Bea entered");
    EXPECT_EQ(bea.OtherPlayer()->nickname, "Ada");
    EXPECT_TRUE(ada.IsMasterClient());
    EXPECT_FALSE(bea.IsMasterClient());
}

TEST_F(MatchRooms, TwoWhoSearchAtTheSameMomentStillMeet) {
    Phone& ada = InLobby("Ada");
    Phone& bea = InLobby("Bea");
    for (Phone* phone : {&ada, &bea}) {
        phone->JoinRandomRoom({kSubway});
        EXPECT_EQ(phone->Next(), "no match");
    }
    ada.JoinOrCreateRoom(ada.player.id, OpenRoom(kSubway));
    // The numbers are Ada's own and that of the players present, not the seats: this room takes
    // two.
    EXPECT_EQ(ada.Next(), "joined as 1 of 1");
    // Bea asks for a room under her own id but is put into Ada's, which is waiting. Otherwise each
    // would sit alone in a room, both having searched too early.
    bea.JoinOrCreateRoom(bea.player.id, OpenRoom(kSubway));
    EXPECT_EQ(bea.Next(), "joined as 2 of 2");
}

TEST_F(MatchRooms, ByNameARoomIsEnteredOnlyByThePlayersItIsNamedAfter) {
    Phone& ada = InLobby("Ada");
    Phone& bea = InLobby("Bea");
    server.Befriend(ada.player.id, bea.player.id);
    const std::string friends = ada.player.id + "_" + bea.player.id;
    RoomOptions hidden = OpenRoom(kSubway);
    hidden.visible = false;
    Phone& cem = Hosting("Cem");
    const Phone& dan = Hosting("Dan", hidden);
    bea.JoinOrCreateRoom(friends, hidden);
    EXPECT_EQ(bea.Next(), "joined as 1 of 1");

    RawPlayer eve(server, "Eve");
    // Eve names Ada as a friend, but Ada does not name her.
    server.AddFriend(eve.player, ada.player.id);
    const std::string& eveId = eve.player.id;
    // Besides the rooms of Cem and Dan, these are seven names in the form of a friend room: those
    // of two others in both orders, those with Ada in both orders, two with an empty half, and Eve
    // paired with herself. Seven stays below kFriendRoomRefusals. With more, a refusal would no
    // longer show that the name itself was the reason.
    for (const std::string& name :
         {cem.player.id, dan.player.id, friends, bea.player.id + "_" + ada.player.id, eveId + "_" + ada.player.id,
          ada.player.id + "_" + eveId, eveId + "_", "_" + eveId, eveId + "_" + eveId}) {
        EXPECT_EQ(eve.TryToEnter(name), "failed NotAllowed") << name;
    }
    EXPECT_EQ(eve.Search(), "joined " + cem.player.id) << "only the room that is open and visible is found";
    EXPECT_EQ(cem.Next(), "Eve entered");

    ada.JoinOrCreateRoom(friends, {});
    EXPECT_EQ(ada.Next(), "joined as 2 of 2");
    EXPECT_EQ(bea.Next(), "Ada entered");
}

TEST_F(MatchRooms, AFriendRoomIsForTwoWhoAreFriendsOrHaveAChallengeBetweenThem) {
    Phone& ada = InLobby("Ada");
    Phone& bea = InLobby("Bea");
    const std::string room = ada.player.id + "_" + bea.player.id;
    // Neither a friendship nor a challenge exists yet. The same request is granted further down,
    // so the name is not what is wrong with it.
    bea.JoinOrCreateRoom(room, {});
    EXPECT_EQ(bea.Next(), "failed NotAllowed");

    server.AddFriend(ada.player, bea.player.id);
    server.AddFriend(bea.player, ada.player.id);
    TestClient challenger(server.Url());
    challenger.backEnd.ResumeLogin({ada.player.id, ada.player.ticket});
    const Form challenge{
        {"PlayFapId", ada.player.id}, {"PlayFapIdSender", bea.player.id}, {"Order", "Challenge"}, {"InGame", "Game"}};
    ASSERT_EQ(challenger.Post("/Friends.aspx", challenge).text, "Sccessfull");
    // No longer friends, the two may still race the challenge.
    server.RemoveFriend(ada.player, bea.player.id);

    bea.JoinOrCreateRoom(room, {});
    EXPECT_EQ(bea.Next(), "joined as 1 of 1");
    ada.JoinOrCreateRoom(room, {});
    EXPECT_EQ(ada.Next(), "joined as 2 of 2");
}

TEST_F(MatchRooms, TwoFriendsMeetRaceAfterRaceOnTheConnectionsTheyKeep) {
    Phone& ada = InLobby("Ada");
    RawPlayer bea(server, "Bea");
    server.AddFriend(ada.player, bea.player.id);
    server.AddFriend(bea.player, ada.player.id);
    const std::string room = ada.player.id + "_" + bea.player.id;
    const RoomOptions friendly{.maxPlayers = 2, .visible = false, .properties = {kSubway}};
    // Each player asks once per race, and twenty asks stay below kFriendRoomAsks. A longer run
    // could meet that limit instead of testing the rooms.
    for (int race = 1; race <= 20; ++race) {
        // Either may be the first to arrive.
        if (race % 2 == 0) {
            ASSERT_EQ(bea.TryToEnter(room, friendly), "joined " + room) << "race " << race;
            ada.JoinOrCreateRoom(room, friendly);
            ASSERT_EQ(ada.Next(), "joined as 2 of 2") << "race " << race;
            // As the game does once the race begins.
            bea.peer.Send(Access{.open = false, .visible = false});
        } else {
            ada.JoinOrCreateRoom(room, friendly);
            ASSERT_EQ(ada.Next(), "joined as 1 of 1") << "race " << race;
            ASSERT_EQ(bea.TryToEnter(room, friendly), "joined " + room) << "race " << race;
            // Bea arrives second here, so Ada is the master and has to close the room. In the even
            // races it is the other way round.
            EXPECT_EQ(ada.Next(), "Bea entered");
            ada.SetRoomOpen(false);
        }
        bea.peer.Send(Call{.target = RpcTarget::Others, .name = "Finished"});
        EXPECT_EQ(ada.Next(), "Bea calls Finished");
        bea.peer.Send(Leave{});
        // Waiting for this makes Ada the last one out. The closed room is then empty, and the next
        // race can open a new one under the same name.
        EXPECT_EQ(ada.Next(), "Bea left");
        ada.LeaveRoom();
    }
}

TEST_F(MatchRooms, OneWhoTriesNameAfterNameOfFriendRoomsIsRefusedEvenItsOwn) {
    Phone& ada = InLobby("Ada");
    RawPlayer eve(server, "Eve", "127.0.0.3");
    server.AddFriend(ada.player, eve.player.id);
    server.AddFriend(eve.player, ada.player.id);
    const std::string own = ada.player.id + "_" + eve.player.id;
    // Her own friend room, asked for in between, does not make up for the names that are not hers.
    for (int ask = 0; ask < kFriendRoomRefusals; ++ask) {
        EXPECT_EQ(eve.TryToEnter(fmt::format("{}_stranger{}", eve.player.id, ask)), "failed NotAllowed");
        // True for 0, 3 and 6, so her own room is still granted after one, four and seven
        // refusals, the last of these being one short of the limit.
        if (ask % 3 == 0) {
            EXPECT_EQ(eve.TryToEnter(own), "joined " + own) << ask;
        }
    }
    // Twenty-four more refusals go well past the limit, now with her id in the second place, so
    // neither order gets around the count.
    for (int ask = 0; ask < 3 * kFriendRoomRefusals; ++ask) {
        EXPECT_EQ(eve.TryToEnter(fmt::format("stranger{}_{}", ask, eve.player.id)), "failed NotAllowed");
    }
    EXPECT_EQ(eve.TryToEnter(own), "failed NotAllowed");
    // Nor does a new connection of hers, which the server can be given as fast as it can be made.
    RawMatchPeer again("127.0.0.3", server.MatchPort());
    again.Greet(eve.player.ticket, "Eve");
    again.Send(JoinOrCreate{1, own, OpenRoom(kSubway)});
    EXPECT_EQ(again.NextAnswer(), "failed NotAllowed");
    // Ada is not held back for what Eve did. Being the only one in the room also shows that
    // neither of Eve's connections holds a seat there.
    ada.JoinOrCreateRoom(own, {});
    EXPECT_EQ(ada.Next(), "joined as 1 of 1");
}

TEST_F(MatchRooms, OneWhoAsksForTheirOwnFriendRoomOverAndOverIsHeldBack) {
    RawPlayer eve(server, "Eve", "127.0.0.3");
    const TestPlayer fay = server.NewPlayer("Fay");
    server.Befriend(eve.player.id, fay.id);
    const std::string own = eve.player.id + "_" + fay.id;
    int granted = 0;
    // The upper bound ends the loop even if the server never refuses, and the last check then
    // fails. The exact count is left open between 30 and 119, as the limit is on asks made at once
    // and the loop takes time.
    while (granted < 4 * kFriendRoomAsks && eve.TryToEnter(own) == "joined " + own) {
        ++granted;
    }
    EXPECT_GE(granted, kFriendRoomAsks);
    EXPECT_LT(granted, 4 * kFriendRoomAsks);
}

TEST_F(MatchRooms, ARoomWhoseNamesakeHasLeftTakesNobodyNewUnderThatName) {
    Phone& ada = Hosting("Ada");
    RawPlayer eve(server, "Eve");
    ASSERT_EQ(eve.Search(), "joined " + ada.player.id);
    EXPECT_EQ(ada.Next(), "Eve entered");
    ada.LeaveRoom();
    EXPECT_EQ(eve.peer.Next(), "left");
    // The master now, she hides the room and keeps it open, for Ada's own search to find.
    eve.peer.Send(Access{.open = true, .visible = false});
    // Eve's room still bears Ada's id and is open with a free seat. Ada must be given a new one
    // each time: in Eve's she would be the second player and not the master.
    for (int search = 1; search <= 3; ++search) {
        ada.JoinRandomRoom({kSubway});
        EXPECT_EQ(ada.Next(), "no match") << search;
        ada.JoinOrCreateRoom(ada.player.id, OpenRoom(kSubway));
        EXPECT_EQ(ada.Next(), "joined as 1 of 1") << search;
        EXPECT_TRUE(ada.IsMasterClient());
        ada.LeaveRoom();
    }
    Phone& bea = InLobby("Bea");
    bea.JoinRandomRoom({kSubway});
    EXPECT_EQ(bea.Next(), "no match") << "nor is the room found by anyone else";
}

TEST_F(MatchRooms, OnlyTheMasterOpensClosesOrHidesTheRoom) {
    Phone& ada = Hosting("Ada", OpenRoom(kSubway, 4));
    RawPlayer eve(server, "Eve");
    EXPECT_EQ(eve.Search(), "joined " + ada.player.id);
    EXPECT_EQ(ada.Next(), "Eve entered");
    // Eve is not the master, so this must change nothing. The call behind it tells when the server
    // has dealt with it.
    eve.peer.Send(Access{.open = false, .visible = false});
    eve.peer.Send(Call{.target = RpcTarget::Others, .name = "After"});
    EXPECT_EQ(ada.Next(), "Eve calls After");
    EXPECT_TRUE(ada.IsRoomOpen());

    Phone& bea = Visiting(ada, "Bea");
    ada.SetRoomOpen(false);
    ada.CallRoom(RpcTarget::Others, "Closed");
    EXPECT_EQ(bea.Next(), "Ada calls Closed");
    EXPECT_FALSE(bea.IsRoomOpen());
    // Three of the four seats are taken, so it is the closing that turns Cem away, not a lack of
    // room.
    Phone& cem = InLobby("Cem");
    cem.JoinRandomRoom({kSubway});
    EXPECT_EQ(cem.Next(), "no match");
}

TEST_F(MatchRooms, AMessageAboveTheLimitEndsItsConnectionAsABadOneWholeOrInPieces) {
    Phone& ada = Hosting("Ada");
    // The sizes run from a single byte above the limit to a whole mebibyte, and the smaller two
    // are tried on both channels.
    const std::pair<std::size_t, Channel> cases[] = {{kMaxMessageBytes + 1, Channel::Reliable},
                                                     {kMaxMessageBytes + 1, Channel::Unreliable},
                                                     {5000, Channel::Reliable},
                                                     {5000, Channel::Unreliable},
                                                     {1 << 20, Channel::Reliable}};
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const auto& [bytes, channel] = cases[index];
        const std::string name = fmt::format("Eve{}", index);
        RawPlayer eve(server, name);
        ASSERT_EQ(eve.Search(), "joined " + ada.player.id);
        EXPECT_EQ(ada.Next(), name + " entered");
        eve.peer.SendBytes(std::string(bytes, 'x'), channel);
        EXPECT_EQ(eve.peer.Next(), "ended BadMessage") << bytes << " bytes";
        // The room has two seats, so this Eve must be gone before the next one searches, or there
        // would be nothing to join.
        EXPECT_EQ(ada.Next(), name + " left");
    }
}

TEST_F(MatchRooms, RelaysToEachTargetAndReplaysWhatIsBuffered) {
    Phone& ada = Hosting("Ada", OpenRoom(kSubway, 3));
    Phone& bea = Visiting(ada, "Bea");
    bea.Relay(Create{.serial = 1, .path = "Runner"});
    bea.CallRoom(RpcTarget::All, "Fleeting");
    // The sender given here is Ada's number. The server puts Bea's in its place, so nobody can
    // call in another's name.
    bea.Relay(Call{.sender = 1, .target = RpcTarget::AllBuffered, .name = "Kept"});
    EXPECT_EQ(ada.Next(), "Bea creates Runner");
    EXPECT_EQ(ada.Next(), "Bea calls Fleeting");
    EXPECT_EQ(ada.Next(), "Bea calls Kept") << "the server names the sender";

    Phone& cem = Visiting(ada, "Cem");
    // Cem came after all three messages and is given the creation and the buffered call, in their
    // old order, but not "Fleeting".
    EXPECT_EQ(cem.Next(), "Bea creates Runner");
    EXPECT_EQ(cem.Next(), "Bea calls Kept");

    cem.CallRoom(RpcTarget::MasterClient, "Secret");
    cem.CallRoom(RpcTarget::Others, "Aloud");
    EXPECT_EQ(ada.Next(), "Cem calls Secret");
    // Visiting reads the host's news of an arrival but not Bea's, so it is still waiting here.
    // That "Aloud" comes next shows that "Secret", sent before it, went to the master alone, and
    // that Bea's own calls were not sent back to her.
    EXPECT_EQ(bea.Next(), "Cem entered");
    EXPECT_EQ(bea.Next(), "Cem calls Aloud");
}

TEST_F(MatchRooms, TheMasterLeavesAndCanRaceAgainWhileTheOtherLingers) {
    Phone& ada = Hosting("Ada");
    Phone& bea = Visiting(ada, "Bea");
    ada.SetRoomOpen(false);
    ada.CallRoom(RpcTarget::Others, "LastWord");
    // Disconnecting straight after the call must not lose it: Bea reads the last word first and
    // the leaving second.
    ada.Disconnect();
    EXPECT_EQ(bea.Next(), "Ada calls LastWord");
    EXPECT_EQ(bea.Next(), "Ada left");
    EXPECT_TRUE(bea.IsMasterClient());

    Phone again(server, ada.player, "Ada");
    EXPECT_EQ(again.Next(), "connected");
    // The old room carries the same name and still has Bea in it. Ada is alone in the new one, so
    // the two do not get mixed up.
    again.JoinOrCreateRoom(again.player.id, OpenRoom(kSubway));
    EXPECT_EQ(again.Next(), "joined as 1 of 1");
}

TEST_F(MatchRooms, AJoinThatWasGivenUpIsNotReported) {
    Phone& ada = InLobby("Ada");
    ada.JoinOrCreateRoom(ada.player.id, OpenRoom(kSubway));
    ada.LeaveRoom();
    // The first event Ada reads belongs to this search. The join before it was given up before its
    // answer was read, and its "joined" must not turn up in between.
    ada.JoinRandomRoom({kSubway});
    EXPECT_EQ(ada.Next(), "no match");
}

TEST_F(MatchRooms, NeedsATicketAndGivesAnAccountOneSeat) {
    Phone forger(server, {"A1", "made-up"}, "Eve");
    EXPECT_EQ(forger.Next(), "disconnected TicketRefused");

    Phone& first = Hosting("Ada");
    Phone second(server, first.player, "Ada");
    EXPECT_EQ(second.Next(), "connected");
    // The newer connection wins and the older one is told why, so an account never plays from two
    // phones at once.
    EXPECT_EQ(first.Next(), "disconnected Replaced");
    EXPECT_FALSE(first.IsInRoom());
}

TEST_F(MatchRooms, BadInputEndsOnlyItsOwnConnection) {
    Phone& ada = Hosting("Ada");
    Phone& bea = Visiting(ada, "Bea");
    const TestPlayer eve = server.NewPlayer();
    const Packet hello = ToServer(Hello{eve.ticket, "v1", "Eve"});
    const Packet join = ToServer(JoinOrCreate{1, eve.id, {}});

    std::vector<Packet> creations{hello, join};
    // The serials all differ and the greeting and the join are in order, so the only thing wrong
    // is one creation more than kMaxCreations.
    for (std::uint32_t serial = 1; serial <= kMaxCreations + 1; ++serial) {
        creations.push_back(ToServer(Create{.serial = serial}));
    }
    // In order: a join without a greeting, a second greeting, bytes that form no message, too many
    // seats, a name that is too long, and too many creations. Each list gets a connection of its
    // own.
    const std::vector<Packet> cases[] = {
        {join},
        {hello, hello},
        {hello, {.bytes = "\377\377\377"}},
        {hello, ToServer(JoinOrCreate{1, eve.id, {.maxPlayers = 1000}})},
        {hello, join, ToServer(Call{.name = std::string(500, 'x')})},
        creations,
    };
    for (const std::vector<Packet>& packets : cases) {
        MatchConnection connection("127.0.0.1", server.MatchPort());
        for (const Packet& packet : packets) {
            connection.Send(packet);
        }
        ASSERT_TRUE(Eventually([&] { return connection.Ending().has_value(); }));
        // The difference of the two pointers is the index of the case, printed when the check
        // fails.
        EXPECT_EQ(connection.Ending(), DisconnectCause::BadMessage) << &packets - cases;
    }

    ada.CallRoom(RpcTarget::Others, "StillHere");
    EXPECT_EQ(bea.Next(), "Ada calls StillHere");
}

TEST_F(MatchRooms, AFloodIsCutOff) {
    Phone& ada = Hosting("Ada");
    // No exact limit is assumed: batches of 50 calls go out until the server cuts the connection.
    // Ada is alone in the room, so it is the sending that counts and not the number of receivers.
    EXPECT_TRUE(Eventually([&] {
        for (int i = 0; i < 50; ++i) {
            ada.CallRoom(RpcTarget::Others, "Spam");
        }
        ada.Poll();
        return !ada.IsConnected();
    }));
}

TEST_F(MatchRooms, AStoppedServerSaysSo) {
    Phone& ada = Hosting("Ada");
    server.Stop();
    EXPECT_EQ(ada.Next(), "disconnected ServerStopped");
}

// A suite with its own name can be picked or left out with a test filter.
class MatchRoomsLong : public MatchRooms {};

TEST_F(MatchRoomsLong, AKilledServerIsNoticed) {
    Phone& ada = Hosting("Ada");
    server.Kill();
    // This phone is made after the server is gone and so never reaches it, while Ada loses a
    // connection she had. The two are told apart by their causes.
    Phone late(server, ada.player, "Late");
    EXPECT_EQ(ada.Next(), "disconnected ConnectionLost");
    EXPECT_EQ(late.Next(), "disconnected Unreachable");
}

} // namespace
} // namespace strivane::test
