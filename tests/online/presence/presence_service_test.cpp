/*
 * Exercises the presence service of a test server from two sides: Client is the game's own
 * presence client, and Line exchanges raw bytes or single messages. The tests cover the wire
 * format, who may reach whom, changes to friend lists, and which connections the service ends.
 * Answers come over real sockets, so a test either polls with Eventually or blocks in a read.
 * Connection numbers are given by the service at login and are needed to address a player's
 * current connection.
 */
#include "online/presence/tavrin_api_script.h"
#include "platform/net/tcp_client.h"
#include "support/eventually.h"
#include "support/test_server.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>

namespace strivane::test {
namespace {

using namespace std::string_literals;
using namespace wire::presence;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::UnorderedElementsAre;

/// The game's own presence client.
struct Client : TavrinAPIScript::APISystemFriend {
    // IdClient must be set beforehand, as the fixture does, and the name and friends before Open,
    // because the login message carries all three.
    void LogIn(const TestServer& server, const std::string& name, std::vector<std::string> friends) {
        DisplayName = name;
        ClientFriendList = std::move(friends);
        Open("127.0.0.1", server.PresencePort());
        ASSERT_TRUE(Eventually([&] { return IsOnline.load(); }));
    }

    // Sees(0) holds at once for a client that has met nobody yet, so it proves a departure only
    // after Sees(1).
    bool Sees(int friends) const {
        return Eventually([&] { return FriendCount() == friends; });
    }

    // TakeMessage puts the next message into ReceiveData. After a failed wait the words returned
    // are those of an earlier message.
    std::vector<std::string> NextWords() {
        EXPECT_TRUE(Eventually([&] { return TakeMessage(); }));
        return ReceiveData;
    }
};

/// A connection that the test speaks on itself.
struct Line : TcpClient {
    explicit Line(const TestServer& server) : TcpClient(kLimits, std::chrono::seconds(30)) {
        Connect("127.0.0.1", server.PresencePort());
    }

    std::string ReadBytes(std::size_t count) {
        std::string bytes;
        while (bytes.size() < count) {
            // Every byte that these tests expect is below 128, and so a whole number by itself.
            bytes += static_cast<char>(Read([](wire::BinaryReader& reader) {
                std::uint32_t byte = 0;
                reader.Read(byte);
                return byte;
            }));
        }
        return bytes;
    }

    void Expect(const std::string& bytes) { EXPECT_EQ(ReadBytes(bytes.size()), bytes); }

    /// The next message's word, the player whom it names, and any words that it carries.
    std::string Heard() {
        return std::visit(
            [](const auto& message) {
                std::string heard(NameOf(message.kWord));
                // The branches are chosen at compile time by the fields that a message type has.
                // NewPlayer and ExistPlayer name the player in who, while Receive has player and
                // words and comes out as "Receive", the sender's id and the words. A type with
                // neither gives its bare word.
                if constexpr (requires { message.who; }) {
                    heard += " " + message.who.player;
                }
                if constexpr (requires { message.words; }) {
                    heard += " " + message.player + " " + message.words;
                }
                return heard;
            },
            Read(ReadServerMessage));
    }

    // The count can't be reached, so the read goes on until NetError is thrown. A timeout throws
    // as well, but with the message of ETIMEDOUT, and counts as a connection that the service has
    // left open.
    bool IsEndedByServer() {
        try {
            ReadBytes(std::string::npos);
        } catch (const NetError& error) {
            return error.what() != std::generic_category().message(ETIMEDOUT);
        }
        return false;
    }
};

// Puts the length before the text: "Ada" becomes \3Ada. A single length byte is enough up to 127
// bytes, which ids and names in these tests must not exceed.
std::string Text(const std::string& text) {
    return static_cast<char>(text.size()) + text;
}

class Presence : public testing::Test {
protected:
    Presence() {
        ada.IdClient = adaAccount.id;
        bea.IdClient = server.NewPlayer("Bea").id;
    }

    void LogInAsFriends() {
        ada.LogIn(server, "Ada", {bea.IdClient});
        bea.LogIn(server, "Bea", {ada.IdClient});
        ASSERT_TRUE(ada.Sees(1) && bea.Sees(1));
    }

    // The order of these members matters: the server must exist before it can make the account,
    // and it outlives both clients because members are destroyed in reverse.
    TestServer server;
    TestPlayer adaAccount = server.NewPlayer("Ada");
    Client ada;
    Client bea;
};

TEST_F(Presence, SpeaksByteForByte) {
    const std::string a = Text(ada.IdClient);
    const std::string b = Text(bea.IdClient);
    Line first(server);
    // A login holds the word, the player's id, the text "Id", the name and the friends' ids with
    // an underscore after each. The answer is the connection number in four bytes, lowest first,
    // so the first login gets 1 and the second 2.
    first.Write("\5Login" + a + "\2Id\3Ada" + Text(bea.IdClient + "_"));
    first.Expect("\1\0\0\0"s);
    Line second(server);
    second.Write("\5Login" + b + "\2Id\3Bea" + Text(ada.IdClient + "_"));
    second.Expect("\2\0\0\0\13ExistPlayer\1\0\0\0"s + a + "\3Ada");
    first.Expect("\11NewPlayer\2\0\0\0"s + b + "\3Bea");

    // The sender claims to be someone else.
    first.Write("\5Alife\4Send\77\0\0\0\4None\2\0\0\0\21Challenge_Subway_"s);
    // The sender gave connection 63 and the player None. The service puts in connection 1 and
    // Ada's id, which it knows from the login.
    second.Expect("\7Receive\1\0\0\0"s + a + "\21Challenge_Subway_");

    second.Write("\12Disconnect\2\0\0\0"s + b + "\3Bea\7Connect\2\0\0\0"s + b + "\3Bea" + Text(ada.IdClient + "_"));
    first.Expect("\12Disconnect\2\0\0\0"s + b + "\3Bea\7Connect\2\0\0\0"s + b + "\3Bea");
    // Out reaches the friend as an ordinary Disconnect, with the same bytes as a sign-out that
    // keeps the connection.
    second.Write("\3Out\2\0\0\0"s + b + "\3Bea");
    first.Expect("\12Disconnect\2\0\0\0"s + b + "\3Bea");
}

TEST_F(Presence, SigningInAgainWhileOnlineTellsOnlyWhatIsNew) {
    const std::string cem = server.NewPlayer("Cem").id;
    Line first(server);
    first.Write(Encode(Login{.player = ada.IdClient, .friends = bea.IdClient + "_"}));
    first.Read(ReadLoginAnswer);
    Line third(server);
    third.Write(Encode(Login{.player = cem, .friends = bea.IdClient + "_"}));
    third.Read(ReadLoginAnswer);
    Line second(server);
    // Bea doesn't name Cem here, so although Cem has listed her, neither hears of the other yet.
    second.Write(Encode(Login{.player = bea.IdClient, .friends = ada.IdClient + "_"}));
    const std::int32_t connection = second.Read(ReadLoginAnswer);
    EXPECT_EQ(second.Heard(), "ExistPlayer " + ada.IdClient);
    EXPECT_EQ(first.Heard(), "NewPlayer " + bea.IdClient);

    // The game has forgotten who is online, and is told again. Only Cem, whom this names for the first time, is news.
    const std::string again = Encode(Connect{{connection, bea.IdClient, "Bea"}, ada.IdClient + "_" + cem + "_"});
    second.Write(again + again);
    for (int time = 0; time < 2; ++time) {
        // The two answers may come in either order. Both rounds must bring the same pair, since
        // repeating Connect asks for the whole list again.
        EXPECT_THAT((std::array{second.Heard(), second.Heard()}),
                    UnorderedElementsAre("ExistPlayer " + ada.IdClient, "ExistPlayer " + cem));
    }
    EXPECT_EQ(third.Heard(), "NewPlayer " + bea.IdClient);

    // What Bea says next is the next that either hears of her.
    second.Write(Encode(Send{.connection = connection, .player = ada.IdClient, .words = "After_"}) +
                 Encode(Send{.connection = connection, .player = cem, .words = "After_"}));
    // A second NewPlayer caused by the repeated Connect would stand before this message and fail
    // the comparison.
    EXPECT_EQ(first.Heard(), "Receive " + bea.IdClient + " After_");
    EXPECT_EQ(third.Heard(), "Receive " + bea.IdClient + " After_");
}

TEST_F(Presence, FriendsChallengeEachOtherUntilOneSignsOut) {
    LogInAsFriends();
    EXPECT_THAT(ada.Friend(), ElementsAre(FieldsAre(bea.IdCastomer(), bea.IdClient, "Bea")));

    // When a connection number is the address, the first word is taken as the sender's id and does
    // not travel with the rest, so Bea reads two words. The call by player id below sends all its
    // words.
    ada.RPC(std::stoi(bea.IdCastomer()), {ada.IdClient, "Challenge", "Istanbul"});
    EXPECT_THAT(bea.NextWords(), ElementsAre("Challenge", "Istanbul"));
    bea.RPC(bea.ReceiveCliendId, {"Accept", "Istanbul"});
    EXPECT_THAT(ada.NextWords(), ElementsAre("Accept", "Istanbul"));

    bea.SendDisconnect(bea.IdClient, "Bea");
    ASSERT_TRUE(ada.Sees(0));
    // Bea's old number no longer leads to her, and the service tells the sender so with NoResult.
    ada.RPC(std::stoi(bea.IdCastomer()), {ada.IdClient, "Challenge", "Istanbul"});
    EXPECT_THAT(ada.NextWords(), ElementsAre("NoResult"));
}

TEST_F(Presence, AStrangerCanOnlyInvite) {
    ada.LogIn(server, "Ada", {});
    bea.LogIn(server, "Bea", {ada.IdClient});
    bea.RPC(ada.IdClient, {"Challenge", "Subway"});
    EXPECT_THAT(bea.NextWords(), ElementsAre("NoResult"));
    bea.RPC(std::stoi(ada.IdCastomer()), {bea.IdClient, "Challenge", "Subway"});
    EXPECT_THAT(bea.NextWords(), ElementsAre("NoResult"));
    EXPECT_EQ(bea.FriendCount(), 0);

    // SearchPlayer gets through without a friendship and arrives as Invite. Bea's list already
    // names Ada, so Ada's adding of Bea completes the pair and both see each other.
    bea.SearchPlayer(bea.IdClient, "Bea", ada.IdClient);
    EXPECT_THAT(ada.NextWords(), ElementsAre("Invite"));
    ada.AddToMyFriendList(bea.IdClient);
    EXPECT_TRUE(ada.Sees(1) && bea.Sees(1));
}

TEST_F(Presence, FollowsTheBackEndsFriendLists) {
    server.AddFriend(adaAccount, bea.IdClient);
    // Ada logs in with an empty list, so the friendship can only come from the back end. The later
    // changes must reach both clients while they stay connected.
    ada.LogIn(server, "Ada", {});
    bea.LogIn(server, "Bea", {ada.IdClient});
    ASSERT_TRUE(ada.Sees(1) && bea.Sees(1));

    server.RemoveFriend(adaAccount, bea.IdClient);
    ASSERT_TRUE(ada.Sees(0) && bea.Sees(0));
    server.AddFriend(adaAccount, bea.IdClient);
    EXPECT_TRUE(ada.Sees(1) && bea.Sees(1));
}

TEST_F(Presence, ASecondLoginReplacesTheFirst) {
    LogInAsFriends();
    Client again;
    again.IdClient = bea.IdClient;
    again.LogIn(server, "Bea", {ada.IdClient});

    EXPECT_TRUE(Eventually([&] { return bea.done.load(); }));
    // One entry with the new connection's number shows that the old login has gone and that its
    // end did not take the new one with it.
    EXPECT_TRUE(Eventually([&] {
        const auto friends = ada.Friend();
        return friends.size() == 1 && friends[0].Id == again.IdCastomer();
    }));
}

TEST_F(Presence, BadInputEndsOnlyItsOwnConnection) {
    LogInAsFriends();
    const std::string eve = server.NewPlayer().id;
    const std::string login = Encode(Login{.player = eve});
    std::string flood = login;
    for (int i = 0; i < 1000; ++i) {
        flood += Encode(Alife{});
    }

    // In turn: an id without an account, a message before any login, a length of almost 2 GiB, a
    // second login, an unknown word, a Connect under another id, words that are too long, and too
    // many messages at once. Each gets a connection of its own, which the service must end.
    for (const std::string& bytes : {
             Encode(Login{.player = "DEADBEEF"}),
             Encode(Send{.player = ada.IdClient, .words = "Challenge_Subway_"}),
             "\377\377\377\377\7"s,
             login + login,
             login + "\4Chat",
             login + Encode(Connect{{1, "DEADBEEF", "Eve"}}),
             login + Encode(Send{.words = std::string(2000, 'x')}),
             flood,
         }) {
        Line line(server);
        line.Write(bytes);
        EXPECT_TRUE(line.IsEndedByServer()) << testing::PrintToString(bytes.substr(0, 60));
    }

    ada.RPC(bea.IdClient, {"StillHere"});
    EXPECT_THAT(bea.NextWords(), ElementsAre("StillHere"));
}

TEST_F(Presence, ALoginFromAnotherAddressThanTheTicketsIsRefused) {
    const auto answerTo = [&](const char* source) {
        const Descriptor line(socket(AF_INET, SOCK_STREAM, 0));
        const sockaddr_in from{.sin_family = AF_INET, .sin_addr = {inet_addr(source)}};
        const sockaddr_in to{AF_INET, htons(server.PresencePort()), {inet_addr("127.0.0.1")}};
        EXPECT_EQ(bind(line.Number(), reinterpret_cast<const sockaddr*>(&from), sizeof from), 0);
        EXPECT_EQ(connect(line.Number(), reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
        const std::string login = Encode(Login{.player = ada.IdClient});
        send(line.Number(), login.data(), login.size(), MSG_NOSIGNAL);
        std::int32_t id = 0;
        return recv(line.Number(), &id, sizeof id, MSG_WAITALL);
    };
    EXPECT_EQ(answerTo("127.0.0.2"), 0);
    EXPECT_EQ(answerTo("127.0.0.1"), 4);
}

TEST(PresenceSilence, ASilentConnectionIsDropped) {
    TestServer server("presence: {silenceSeconds: 1}");
    const std::string login = Encode(Login{.player = server.NewPlayer().id});
    // One connection never logs in and the other falls silent after its login. Both must be
    // dropped after the configured second, well before the read in Line gives up.
    Line mute(server);
    Line fallenSilent(server);
    fallenSilent.Write(login);

    EXPECT_TRUE(mute.IsEndedByServer());
    EXPECT_TRUE(fallenSilent.IsEndedByServer());
}

} // namespace
} // namespace strivane::test
