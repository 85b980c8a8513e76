/*
 * Checks the client side of the connection: the HTTP client, the back end client on top of it, and
 * the server that a game starts for itself. Requests are only begun by a call, and their handlers
 * run later, when the client is polled or the engine steps. The tests therefore send first, then
 * let time pass with Settle, Poll or Step, and look at the outcome last. Each handler belongs to
 * an owner and must not run once that owner is gone.
 */
#include "platform/services/embedded_server.h"
#include "support/engine_fixture.h"
#include "support/eventually.h"
#include "support/test_server.h"

#include <gmock/gmock.h>

#include <csignal>

namespace strivane::test {
namespace {

using namespace std::chrono_literals;

TEST(HttpClient, FailuresComeAsErrorsAndNeverInTheCall) {
    const TestServer server;
    TestClient client(server.Url());
    EXPECT_EQ(client.Fetch({.url = server.Url(), .maxBytes = 10}).error, "The reply is too long");
    EXPECT_FALSE(client.Fetch({.url = "file:///etc/passwd"}).Ok());

    std::optional<HttpReply> reply;
    client.http.GetText(client, "", [&](const HttpReply& received) { reply = received; });
    // Even a request that fails must not call its handler from inside GetText. The handler first
    // runs during Settle.
    EXPECT_FALSE(reply);
    client.Settle();
    EXPECT_FALSE(reply.value().Ok());

    // Behind the question mark, whatever the client appends becomes part of the query. The server
    // then answers with something other than a login result.
    TestClient misled(server.Url() + "/Connection.aspx?");
    EXPECT_EQ(misled.Refusal(LoginRequest{"ada", true}), "BadReply");
    EXPECT_FALSE(misled.backEnd.IsLoggedIn());
}

TEST(HttpClient, ASilentServerCostsATimeOutAndADroppedDownloadEndsAtOnce) {
    TestServer server;
    TestClient client(server.Url());
    // A stopped process keeps its listening socket, so the connection can still be made but no
    // reply follows.
    kill(server.Pid(), SIGSTOP);
    auto download = client.http.Download(server.Url());
    client.http.Poll();
    EXPECT_FALSE(download->isDone);
    // Dropping the handle cancels the download, and a single poll must be enough to clear it
    // although the server never answers.
    download.reset();
    client.http.Poll();
    EXPECT_FALSE(client.http.IsBusy());

    const HttpReply reply = client.Fetch({.url = server.Url(), .timeout = 50ms});
    EXPECT_EQ(reply.status, 0);
    EXPECT_THAT(reply.error, testing::HasSubstr("Timeout"));
    // A stopped process would not react to a request to end, so it is killed.
    server.Kill();
}

TEST(BackEndClient, ARequestOutlivesItsOwnerAndItsReplyDoesNot) {
    const TestServer server;
    TestClient client(server.Url());
    client.LogIn("ada");
    {
        // The owner is gone before the first poll, so none of these handlers may run, neither for
        // success nor for failure. The write must reach the server all the same.
        const Entity screen;
        client.backEnd.Send(screen, UpdateUserDataRequest{{{"XP", "2"}}}, [](const Done&) { ADD_FAILURE(); });
        client.backEnd.Send(screen, AddFriendRequest{"FFFF"}, {}, [](const BackEndError&) { ADD_FAILURE(); });
        client.http.GetText(screen, server.Url(), [](const HttpReply&) { ADD_FAILURE(); });
    }
    client.Settle();
    EXPECT_EQ(client.Ask(GetUserDataRequest{}).Data["XP"].Value, "2");
}

TEST(EmbeddedServer, IsSharedAndStopsAfterItsLastGame) {
    const TempDir folder;
    // Watches the lock on the folder from outside, to see when the server has let go of it.
    const ServerLock watcher(folder.Path());
    std::optional<TestClient> ada(std::make_unique<EmbeddedServer>(folder.Path(), false));
    std::optional<TestClient> bea(std::make_unique<EmbeddedServer>(folder.Path(), false));
    // Both find no server, and race to start one.
    for (TestClient* client : {&*ada, &*bea}) {
        client->backEnd.Send(*client, LoginRequest{"early", true});
        client->backEnd.Poll();
    }
    const std::string adaId = ada->LogIn("ada", "Ada").PlayerId;
    bea->LogIn("bea");
    EXPECT_EQ(ada->backEnd.Url(), bea->backEnd.Url());

    // Whichever of the two started the server, it must go on for the one that is left.
    ada.reset();
    EXPECT_EQ(bea->Ask(FindAccountRequest{"Ada"}).PlayerId, adaId);
    bea.reset();
    EXPECT_TRUE(Eventually([&] { return !watcher.IsClaimed(); }));

    // A new server on the same folder must find the account that the first one stored.
    ada.emplace(std::make_unique<EmbeddedServer>(folder.Path(), false));
    EXPECT_EQ(ada->LogIn("ada").PlayerId, adaId);
}

TEST(EmbeddedServer, OneThatCannotStartFailsTheLoginAndIsTriedAgainAtTheNext) {
    const TempDir folder;
    // The file stands where the database belongs but has no valid content, so the server cannot
    // open it.
    folder.Write("strivane.db", std::string(4096, 'x'));
    TestClient client(std::make_unique<EmbeddedServer>(folder.Path(), false));
    std::string told;
    client.backEnd.Send(client, LoginRequest{"ada", true}, {},
                        [&](const BackEndError& error) { told = error.Message; });
    client.Settle();
    EXPECT_THAT(told, testing::HasSubstr("not a database"));

    std::filesystem::remove(folder / "strivane.db");
    // The same client is used again, so the failed start must not have been remembered.
    EXPECT_TRUE(client.LogIn("ada").NewlyCreated);
}

class EngineAndServer : public EngineFixture {};

TEST_F(EngineAndServer, TheGameGetsAServerOfItsOwnAndQuittingFinishesAWrite) {
    const Entity game;
    const auto ask = [&](const auto& request, const auto& onSuccess) {
        BackEnd::Get().Send(game, request, onSuccess, [](const BackEndError& error) { FAIL() << error.Message; });
        // Replies are handed out as the engine steps, so it is stepped until no request is under
        // way.
        ASSERT_TRUE(Eventually([&] {
            engine->AwaitReplies(kFrame);
            Step();
            return !Http::Get().IsBusy();
        }));
    };
    ask(LoginRequest{"ada", true}, nullptr);
    EXPECT_TRUE(std::filesystem::exists(options.dataFolder / "server/strivane.db"));
    BackEnd::Get().Send(game, UpdateUserDataRequest{{{"SaveLoad", "last"}}});
    // No step lies between the send and this call, so quitting itself has to see the write
    // through.
    engine->Quit();

    RestartEngine();
    // This login does not ask for a new account, so it succeeds only if the first run's account
    // was kept.
    ask(LoginRequest{"ada"}, nullptr);
    UserDataMap data;
    ask(GetUserDataRequest{}, [&](const UserDataResult& result) { data = result.Data; });
    EXPECT_EQ(data["SaveLoad"].Value, "last");
}

} // namespace
} // namespace strivane::test
