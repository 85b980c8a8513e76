/*
 * Checks the game's presence client against a scripted server, byte by byte in both directions.
 * LogIn plays both ends of the handshake on the test's own thread, which works because Open
 * returns before the server answers. What the server sends is read in the background, so a test
 * waits with Eventually for a message or a flag before it looks at the client's state.
 */
#include "online/presence/tavrin_api_script.h"
#include "scripted_server.h"
#include "support/eventually.h"

#include <gmock/gmock.h>

// These tests also run under ThreadSanitizer. Bytes are written in octal, which cannot run into the letters after it.

namespace strivane::test {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::FieldsAre;

// The length before the name counts bytes, not letters: ë takes two bytes in UTF-8, so Zoë has 4.
constexpr auto kLogin = "\5Login\2A1\2Id\4Zo\303\253\6B2_C3_"sv;

class PresenceConnection : public testing::Test {
protected:
    PresenceConnection() {
        client.IdClient = "A1";
        client.DisplayName = "Zoë";
        client.ClientFriendList = {"B2", "C3"};
    }

    /// The connection gets the id 258.
    void LogIn() {
        client.Open("localhost", server.port);
        server.Accept();
        server.Expect(kLogin);
        // The lowest byte comes first: 2 + 1 * 256 = 258.
        server.Send("\2\1\0\0"sv);
        ASSERT_TRUE(Eventually([&] { return client.IsOnline.load(); }));
    }

    /// Sends a message that follows whatever was sent before, and waits for it.
    void Deliver(std::string_view receive) {
        server.Send(receive);
        ASSERT_TRUE(Eventually([&] { return client.TakeMessage(); }));
    }

    ScriptedServer server;
    TavrinAPIScript::APISystemFriend client;
};

TEST_F(PresenceConnection, WritesEveryMessageByteForByte) {
    // A call before the login is dropped, not kept for later: the first bytes that the server
    // reads are those of the login.
    client.RPC("B2", {"dropped"});
    LogIn();
    EXPECT_EQ(client.IdCastomer(), "258");

    client.RPC("B2", {"Accept", "Istanbul"});
    // The four \377 bytes are the number -1, which stands in the place of a connection when the
    // call names a player id.
    server.Expect("\4Send\2\1\0\0\2B2\377\377\377\377\20Accept_Istanbul_"sv);
    client.RPC(7, {"A1", "Challenge", "Subway"});
    server.Expect("\4Send\2\1\0\0\2A1\7\0\0\0\21Challenge_Subway_"sv);
    client.SearchPlayer("A1", "Zoë", "D4");
    server.Expect("\6Search\2\1\0\0\2A1\4Zo\303\253\2D4"sv);
    client.AddToMyFriendList("D4");
    server.Expect("\11AddFriend\2A1\2D4"sv);
    client.SendDisconnect("A1", "Zoë");
    server.Expect("\12Disconnect\2\1\0\0\2A1\4Zo\303\253"sv);
    EXPECT_TRUE(client.Announce());
    server.Expect("\7Connect\2\1\0\0\2A1\4Zo\303\253\11B2_C3_D4_"sv);
    // Raising the counter brings on the next keep-alive without a real wait.
    client.counter = 300;
    server.Expect("\5Alife"sv);
    client.Quit();
    server.Expect("\3Out\2\1\0\0\2A1\4Zo\303\253"sv);
    // An empty read means that the client has closed the connection after its Out.
    EXPECT_EQ(server.Read(1), "");
}

TEST_F(PresenceConnection, KeepsTheListOfFriendsAndTheMailbox) {
    LogIn();
    // Byte by byte: a frame may be cut anywhere.
    for (const char byte : "\11NewPlayer\5\0\0\0\2B2\3Bea"
                           "\13ExistPlayer\6\0\0\0\2B2\5Again"
                           "\4Chat"
                           "\13ExistPlayer\7\0\0\0\2C3\3Cem"
                           "\7Connect\10\0\0\0\2D4\5<b>_{"
                           "\12Disconnect\7\0\0\0\0\0"
                           "\12Disconnect\77\0\0\0\2B2\0"sv) {
        server.Send({&byte, 1});
    }
    Deliver("\7Receive\5\0\0\0\2B2\26Challenge_Istanbul_cut"sv);

    // Bea keeps connection 5 because a second arrival of B2 changes nothing, and the unknown word
    // Chat is skipped. Disconnect goes by the number: 7 removes C3 even with an empty id, while 63
    // removes nobody although it names B2.
    EXPECT_THAT(client.Friend(), ElementsAre(FieldsAre("5", "B2", "Bea"), FieldsAre("8", "D4", "<b>_{")));
    EXPECT_EQ(client.ReceiveId, 5);
    EXPECT_EQ(client.ReceiveCliendId, "B2");
    // A word counts once its underscore has come, so the tail "cut" is left out.
    EXPECT_THAT(client.ReceiveData, ElementsAre("Challenge", "Istanbul"));
    EXPECT_FALSE(client.TakeMessage());

    Deliver("\7Receive\5\0\0\0\2B2\0"sv);
    EXPECT_THAT(client.ReceiveData, ElementsAre());
}

TEST_F(PresenceConnection, DropsWhatArrivesWhileSignedOut) {
    LogIn();
    client.IsOnline = false;
    server.Send("\11NewPlayer\5\0\0\0\2B2\3Bea\7Receive\5\0\0\0\2B2\7Invite_"sv);
    server.HangUp();
    // Waiting for the end of the connection makes sure that the messages sent before it have been
    // read, so the empty results below mean dropped, not late.
    ASSERT_TRUE(Eventually([&] { return client.done.load(); }));

    EXPECT_EQ(client.FriendCount(), 0);
    EXPECT_FALSE(client.TakeMessage());
}

TEST_F(PresenceConnection, EndsOverABrokenFrameAndCanStartAgain) {
    // Lengths come in groups of seven bits, the lowest first: \201\200\2 is 1 + 0 + 2 * 16384 =
    // 32769. Each round logs in with the same client, which proves that the broken frame before it
    // left nothing behind.
    for (const std::string_view broken : {"\377\377\377\377\7"sv,                  // a word of 2 GiB
                                          "\7Receive\5\0\0\0\2B2\201\200\2"sv,     // words just past the limit
                                          "\200\200\200\200\200\200\200\200"sv}) { // a length without an end
        LogIn();
        server.Send(broken);
        EXPECT_EQ(server.Read(1), "");
        EXPECT_FALSE(client.IsOnline);
        EXPECT_TRUE(client.OnlyOneConnect);
        EXPECT_FALSE(client.Announce());
    }
}

TEST_F(PresenceConnection, NeitherReopeningNorQuittingWaitsForASilentServer) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        client.Open("127.0.0.1", server.port);
        server.Accept();
        server.Expect(kLogin);
    }
    client.RPC("B2", {"dropped"});
    client.Quit();

    // No answer ever came, so Out carries the connection number 0. It follows the login directly,
    // which shows that the call to B2 was dropped.
    server.Expect("\3Out\0\0\0\0\2A1\4Zo\303\253"sv);
    EXPECT_FALSE(client.IsOnline);
}

TEST_F(PresenceConnection, ThreeThreadsAtOnceKeepEveryMessageWhole) {
    LogIn();
    constexpr auto kSend = "\4Send\2\1\0\0\2B2\377\377\377\377\2x_"sv;
    int keepAlives = 0;
    ASSERT_TRUE(Eventually([&] {
        server.Send("\11NewPlayer\5\0\0\0\2B2\3Bea\7Receive\5\0\0\0\2B2\4a_b_\12Disconnect\5\0\0\0\0\0"sv);
        client.counter = 301;
        client.RPC("B2", {"x"});
        // The first byte tells the messages apart: \5 begins a keep-alive and \4 a Send. It has
        // been read by the time the loop ends, so the rest of the Send is compared without it.
        while (server.Read(1) == "\5") {
            server.Expect("Alife");
            ++keepAlives;
        }
        server.Expect(kSend.substr(1));

        EXPECT_LE(client.Friend().size(), 1U);
        if (client.TakeMessage()) {
            EXPECT_THAT(client.ReceiveData, ElementsAre("a", "b"));
        }
        return keepAlives >= 5 || HasFailure();
    }));
}

} // namespace
} // namespace strivane::test
