#include "platform/net/tcp_client.h"
#include "support/match_fixture.h"
#include "wire/presence.h"

namespace strivane::test {
namespace {

namespace presence = wire::presence;
using namespace std::chrono_literals;

class PresenceAndRaces : public testing::Test, public MatchSetting {};

/// The back end, presence and the relay each read the accounts on a thread and a connection of their own. A
/// connection that two of them shared would end the server, and the server's build for ThreadSanitizer, on which this
/// runs as well, stops with a failure for whatever else they shared without a lock.
TEST_F(PresenceAndRaces, EachReadsTheAccountsOnAThreadOfItsOwn) {
    Phone& ada = InLobby("Ada");
    Phone& bea = InLobby("Bea");
    server.AddFriend(ada.player, bea.player.id);
    server.AddFriend(bea.player, ada.player.id);

    TcpClient adaLine(presence::kLimits, 30s);
    adaLine.Connect("127.0.0.1", server.PresencePort());
    adaLine.Write(presence::Encode(presence::Login{.player = ada.player.id}));
    adaLine.Read(presence::ReadLoginAnswer);
    TcpClient beaLine(presence::kLimits, 30s);
    beaLine.Connect("127.0.0.1", server.PresencePort());
    beaLine.Write(presence::Encode(presence::Login{.player = bea.player.id}));
    const std::int32_t beaConnection = beaLine.Read(presence::ReadLoginAnswer);
    EXPECT_TRUE(std::holds_alternative<presence::NewPlayer>(adaLine.Read(presence::ReadServerMessage)));
    EXPECT_TRUE(std::holds_alternative<presence::ExistPlayer>(beaLine.Read(presence::ReadServerMessage)));

    const std::string room = ada.player.id + "_" + bea.player.id;
    ada.JoinOrCreateRoom(room, {});
    EXPECT_EQ(ada.Next(), "joined as 1 of 1");
    bea.JoinOrCreateRoom(room, {});
    EXPECT_EQ(bea.Next(), "joined as 2 of 2");
    EXPECT_EQ(ada.Next(), "Bea entered");

    ada.CallRoom(RpcTarget::Others, "RPC_StartTheGame");
    beaLine.Write(
        presence::Encode(presence::Send{.connection = beaConnection, .player = ada.player.id, .words = "Won_"}));
    EXPECT_EQ(bea.Next(), "Ada calls RPC_StartTheGame");
    const auto told = adaLine.Read(presence::ReadServerMessage);
    ASSERT_TRUE(std::holds_alternative<presence::Receive>(told));
    EXPECT_EQ(std::get<presence::Receive>(told).words, "Won_");
}

} // namespace
} // namespace strivane::test
