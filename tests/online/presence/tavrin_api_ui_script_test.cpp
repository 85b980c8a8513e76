/*
 * Drives the game's presence front end frame by frame against a scripted server. NotingFront
 * overrides the callbacks and notes each call, so a test can compare what the polling in Step
 * reported. LoginAnew must come first in a test that needs a connection, and it uses up its own
 * note.
 */
#include "online/presence/tavrin_api_ui_script.h"
#include "platform/services/back_end.h"
#include "scripted_server.h"
#include "support/engine_fixture.h"
#include "support/eventually.h"

#include <gmock/gmock.h>

namespace strivane::test {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

/// Notes what the poll tells it.
class NotingFront : public TavrinAPIUIScript {
public:
    std::vector<std::string> notes;

    void Receive() override { notes.push_back("Receive " + TavrinView.ReceiveData.at(0)); }
    void Reconnect() override { notes.emplace_back("Reconnect"); }
    void InformationFriends() override { notes.push_back("Friends " + std::to_string(TavrinView.FriendCount())); }
};

class PresenceFront : public EngineFixture {
protected:
    PresenceFront() {
        Register<NotingFront>();
        front = World::Create("Presence").Add<NotingFront>();
        // Login is given an address but no port; the port comes from the back end's login result,
        // which is set here.
        BackEnd::Get().ResumeLogin({.PresencePort = server.port});
    }

    void Login() { front->Login("127.0.0.1", "A1", "Ada", {"B2"}); }

    /// Logs in on a new connection, which gets the id 9, and has the friend come online.
    void LoginAnew() {
        Login();
        server.Accept();
        server.Expect("\5Login\2A1\2Id\3Ada\3B2_"sv);
        server.Send("\11\0\0\0\13ExistPlayer\5\0\0\0\2B2\3Bea"sv);
        AwaitNote("Friends 1");
    }

    void AwaitNote(const std::string& note) {
        ASSERT_TRUE(Eventually([&] {
            Step();
            return !front->notes.empty();
        }));
        // Takes the notes away and demands exactly one, so a callback that comes twice in a frame
        // fails here.
        EXPECT_THAT(std::exchange(front->notes, {}), ElementsAre(note));
    }

    ScriptedServer server;
    Handle<NotingFront> front;
};

TEST_F(PresenceFront, PollsMessagesOnceAndTellsAReconnectionRequestApart) {
    LoginAnew();
    EXPECT_TRUE(front->IsFriendOnline("B2"));
    EXPECT_FALSE(front->IsFriendOnline("C3"));

    server.Send("\7Receive\5\0\0\0\2B2\7Invite_"sv);
    AwaitNote("Receive Invite");
    // This message comes from connection 0 and the player None and carries no words. It must lead
    // to Reconnect, not to Receive.
    server.Send("\7Receive\0\0\0\0\4None\0"sv);
    AwaitNote("Reconnect");

    Login();
    EXPECT_TRUE(front->IsFriendOnline("B2")) << "a login while online must not lose the friends";
}

TEST_F(PresenceFront, KeepsEveryMessageThatArrivesBetweenTwoFramesForTheFramesInOrder) {
    LoginAnew();
    // A friend's arrival last, which shows that the reader has taken both messages before the next frame.
    server.Send("\7Receive\5\0\0\0\2B2\12Challenge_"
                "\7Receive\5\0\0\0\2B2\7Reject_"
                "\13ExistPlayer\6\0\0\0\2C3\3Cem"sv);
    // No frame runs during this wait, so both messages and the arrival are there before the first
    // poll.
    ASSERT_TRUE(Eventually([&] { return front->TavrinView.FriendCount() == 2; }));
    for (int frame = 0; frame < 3; ++frame) {
        Step();
    }
    EXPECT_THAT(front->notes, ElementsAre("Friends 2", "Receive Challenge", "Receive Reject"));
}

TEST_F(PresenceFront, SignsOutAndPausesOnTheSameConnection) {
    constexpr auto kDisconnect = "\12Disconnect\11\0\0\0\2A1\3Ada"sv;
    constexpr auto kConnect = "\7Connect\11\0\0\0\2A1\3Ada\3B2_"sv;
    LoginAnew();
    // Stands in for the game's answer to InForceLogin, through which the front end asks to be
    // logged in again after the pause.
    front->InForceLogin.Add(front, [&] { Login(); });

    front->SignOut("127.0.0.1", "A1", "Ada");
    front->SignOut("127.0.0.1", "A1", "Ada");
    server.Expect(kDisconnect);
    AwaitNote("Friends 0");
    // The second SignOut has sent nothing, or its bytes would come before this Connect. The
    // connection is still open, so the login goes out as Connect under number 9 and not as a new
    // Login.
    Login();
    server.Expect(kConnect);

    engine->SetPaused(true);
    server.Expect(kDisconnect);
    EXPECT_FALSE(front->TavrinView.IsOnline);
    engine->SetPaused(false);
    server.Expect(kConnect);
    EXPECT_TRUE(front->TavrinView.IsOnline);

    engine->Quit();
    server.Expect("\3Out\11\0\0\0\2A1\3Ada"sv);
}

TEST_F(PresenceFront, TheFirstLoginAfterALossOpensANewConnection) {
    LoginAnew();
    server.HangUp();
    AwaitNote("Friends 0");
    // This passes only if the client connects again and sends the full Login, since LoginAnew
    // accepts a new connection.
    LoginAnew();
}

TEST_F(PresenceFront, RefusesAnEmptyId) {
    front->Login("127.0.0.1", "", "Ada", {});
    EXPECT_TRUE(Logged("Tavrin System: you have to instert your name."));
    // The refused attempt must not stand in the way of a proper login.
    LoginAnew();
}

} // namespace
} // namespace strivane::test
