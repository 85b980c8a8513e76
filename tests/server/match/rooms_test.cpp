#include "platform/net/match_connection.h"
#include "support/match_fixture.h"

namespace strivane::test {
namespace {

using namespace wire::match;

class MatchRooms : public testing::Test, public MatchSetting {};

TEST_F(MatchRooms, ARandomJoinNeedsAnOpenVisibleRoomOfTheSameModeAndVersion) {
    RoomOptions hidden = OpenRoom(kSubway);
    hidden.visible = false;
    Hosting("Hidden", hidden);
    Hosting("Unlisted", {.properties = {kSubway}});
    Hosting("Elsewhere", OpenRoom(kIstanbul));
    Visiting(Hosting("Full"), "Guest");
    Phone& closed = Hosting("Closed", OpenRoom(kSubway, 3));
    Phone& witness = Visiting(closed, "Witness");
    closed.SetRoomOpen(false);
    closed.CallRoom(RpcTarget::Others, "Done");
    EXPECT_EQ(witness.Next(), "Closed calls Done");
    EXPECT_FALSE(witness.IsRoomOpen());

    Phone& bea = InLobby("Bea");
    bea.JoinRandomRoom({kSubway});
    EXPECT_EQ(bea.Next(), "no match");
    bea.JoinOrCreateRoom(closed.player.id, {});
    EXPECT_EQ(bea.Next(), "failed Closed");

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

    Phone& late = InLobby("Late");
    late.JoinOrCreateRoom(ada.player.id, {});
    EXPECT_EQ(late.Next(), "failed Full");
}

TEST_F(MatchRooms, TwoWhoSearchAtTheSameMomentStillMeet) {
    Phone& ada = InLobby("Ada");
    Phone& bea = InLobby("Bea");
    for (Phone* phone : {&ada, &bea}) {
        phone->JoinRandomRoom({kSubway});
        EXPECT_EQ(phone->Next(), "no match");
    }
    ada.JoinOrCreateRoom(ada.player.id, OpenRoom(kSubway));
    EXPECT_EQ(ada.Next(), "joined as 1 of 1");
    bea.JoinOrCreateRoom(bea.player.id, OpenRoom(kSubway));
    EXPECT_EQ(bea.Next(), "joined as 2 of 2");
}

TEST_F(MatchRooms, AFriendRoomAdmitsOnlyItsTwoPlayers) {
    Phone& ada = InLobby("Ada");
    Phone& bea = InLobby("Bea");
    Phone& eve = InLobby("Eve");
    const std::string name = ada.player.id + "_" + bea.player.id;

    for (const std::string& squatted : {name, ada.player.id}) {
        eve.JoinOrCreateRoom(squatted, {});
        EXPECT_EQ(eve.Next(), "failed NotAllowed");
    }
    bea.JoinOrCreateRoom(name, OpenRoom(kSubway));
    EXPECT_EQ(bea.Next(), "joined as 1 of 1");
    eve.JoinOrCreateRoom(name, {});
    EXPECT_EQ(eve.Next(), "failed NotAllowed");
    eve.JoinRandomRoom({kSubway});
    EXPECT_EQ(eve.Next(), "no match");

    ada.JoinOrCreateRoom(name, {});
    EXPECT_EQ(ada.Next(), "joined as 2 of 2");
}

TEST_F(MatchRooms, RelaysToEachTargetAndReplaysWhatIsBuffered) {
    Phone& ada = Hosting("Ada", OpenRoom(kSubway, 3));
    Phone& bea = Visiting(ada, "Bea");
    bea.Relay(Create{.serial = 1, .path = "Runner"});
    bea.CallRoom(RpcTarget::All, "Fleeting");
    bea.Relay(Call{.sender = 1, .target = RpcTarget::AllBuffered, .name = "Kept"});
    EXPECT_EQ(ada.Next(), "Bea creates Runner");
    EXPECT_EQ(ada.Next(), "Bea calls Fleeting");
    EXPECT_EQ(ada.Next(), "Bea calls Kept") << "the server names the sender";

    Phone& cem = Visiting(ada, "Cem");
    EXPECT_EQ(cem.Next(), "Bea creates Runner");
    EXPECT_EQ(cem.Next(), "Bea calls Kept");

    cem.CallRoom(RpcTarget::MasterClient, "Secret");
    cem.CallRoom(RpcTarget::Others, "Aloud");
    EXPECT_EQ(ada.Next(), "Cem calls Secret");
    EXPECT_EQ(bea.Next(), "Cem entered");
    EXPECT_EQ(bea.Next(), "Cem calls Aloud");
}

TEST_F(MatchRooms, TheMasterLeavesAndCanRaceAgainWhileTheOtherLingers) {
    Phone& ada = Hosting("Ada");
    Phone& bea = Visiting(ada, "Bea");
    ada.SetRoomOpen(false);
    ada.CallRoom(RpcTarget::Others, "LastWord");
    ada.Disconnect();
    EXPECT_EQ(bea.Next(), "Ada calls LastWord");
    EXPECT_EQ(bea.Next(), "Ada left");
    EXPECT_TRUE(bea.IsMasterClient());

    Phone again(server, ada.player, "Ada");
    EXPECT_EQ(again.Next(), "connected");
    again.JoinOrCreateRoom(again.player.id, OpenRoom(kSubway));
    EXPECT_EQ(again.Next(), "joined as 1 of 1");
}

TEST_F(MatchRooms, AJoinThatWasGivenUpIsNotReported) {
    Phone& ada = InLobby("Ada");
    ada.JoinOrCreateRoom(ada.player.id, OpenRoom(kSubway));
    ada.LeaveRoom();
    ada.JoinRandomRoom({kSubway});
    EXPECT_EQ(ada.Next(), "no match");
}

TEST_F(MatchRooms, NeedsATicketAndGivesAnAccountOneSeat) {
    Phone forger(server, {"A1", "made-up"}, "Eve");
    EXPECT_EQ(forger.Next(), "disconnected TicketRefused");

    Phone& first = Hosting("Ada");
    Phone second(server, first.player, "Ada");
    EXPECT_EQ(second.Next(), "connected");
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
    for (std::uint32_t serial = 1; serial <= kMaxCreations + 1; ++serial) {
        creations.push_back(ToServer(Create{.serial = serial}));
    }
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
        EXPECT_EQ(connection.Ending(), DisconnectCause::BadMessage) << &packets - cases;
    }

    ada.CallRoom(RpcTarget::Others, "StillHere");
    EXPECT_EQ(bea.Next(), "Ada calls StillHere");
}

TEST_F(MatchRooms, AFloodIsCutOff) {
    Phone& ada = Hosting("Ada");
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

class MatchRoomsLong : public MatchRooms {};

TEST_F(MatchRoomsLong, AKilledServerIsNoticed) {
    Phone& ada = Hosting("Ada");
    server.Kill();
    Phone late(server, ada.player, "Late");
    EXPECT_EQ(ada.Next(), "disconnected ConnectionLost");
    EXPECT_EQ(late.Next(), "disconnected Unreachable");
}

} // namespace
} // namespace strivane::test
