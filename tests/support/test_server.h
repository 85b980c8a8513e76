#pragma once

#include "platform/net/child_process.h"
#include "platform/net/descriptor.h"
#include "platform/services/back_end.h"
#include "support/temp_dir.h"

namespace strivane::test {

struct TestPlayer {
    std::string id;
    std::string ticket;
};

/// The real clients, with each request waited for.
class TestClient : public Entity {
public:
    explicit TestClient(const std::string& url) : backEnd(http, url) {}
    explicit TestClient(std::unique_ptr<EmbeddedServer> server);

    /// A refusal throws, which ends the test.
    template <class Request>
    typename Request::Reply Ask(const Request& request) {
        typename Request::Reply reply;
        if (const BackEndError error = Try(request, reply); !error.Error.empty()) {
            throw std::runtime_error(std::string(Request::kPath) + ": " + error.Message);
        }
        return reply;
    }

    /// The error's word; empty when the request succeeds.
    template <class Request>
    std::string Refusal(const Request& request) {
        typename Request::Reply reply;
        return Try(request, reply).Error;
    }

    /// Logs in, making the account if need be, and takes the name unless that is empty.
    const LoginResult& LogIn(const std::string& customId, const std::string& name = "");
    const std::string& PlayerId() const { return backEnd.Login().PlayerId; }

    /// Posts to a page of the web API, such as "/League.aspx".
    HttpReply Post(const std::string& page, const Form& form);
    HttpReply Fetch(const HttpRequest& request);
    /// Until every reply has been delivered.
    void Settle();

    HttpClient http;
    BackEndClient backEnd;

private:
    template <class Request>
    BackEndError Try(const Request& request, typename Request::Reply& reply) {
        BackEndError error;
        backEnd.Send(
            this, request, [&](const auto& result) { reply = result; }, [&](const auto& e) { error = e; });
        Settle();
        return error;
    }
};

/// A real strivane-server process on a fresh folder and on ports of its own, which it keeps across restarts. What it
/// printed is shown if the test fails.
class TestServer {
public:
    /// The YAML is laid over the default settings.
    explicit TestServer(std::string_view settings = "", std::vector<std::string> arguments = {});
    /// Fails the test if the server does not stop cleanly.
    ~TestServer();

    /// Stops a running server first. The clock then runs that far ahead of this machine's.
    void Start(std::chrono::seconds ahead = {});
    void Stop();
    /// As a crash would.
    void Kill();
    /// From the next start on.
    void Configure(std::string_view settings) const;

    std::string Url() const;
    std::uint16_t Port() const { return _http.port; }
    std::uint16_t PresencePort() const { return _presence.port; }
    std::uint16_t MatchPort() const { return _matchPort; }
    pid_t Pid() const { return _process->Id(); }
    std::filesystem::path DataFolder() const { return _folder / "data"; }
    std::string Output() const;

    TestPlayer NewPlayer(const std::string& name = "") const;
    void AddFriend(const TestPlayer& player, const std::string& friendId) const;
    void RemoveFriend(const TestPlayer& player, const std::string& friendId) const;
    /// Lists each as the other's friend, as their games would have: for players whose tickets the test does not hold.
    void Befriend(const std::string& player, const std::string& other) const;
    /// On the server's database, as another process would.
    void ExecuteSql(const std::string& sql) const;
    /// Runs `strivane-server set-data`; its exit status.
    int SetData(const std::string& player, const std::string& key, const std::string& value) const;
    /// The rows that a query of the server's database gives, each as its columns joined by '|', NULL as "NULL".
    std::vector<std::string> Select(const std::string& sql) const;
    /// Stops the server, puts in place of its database a file that the SQL makes, as an earlier server may have left
    /// one, and starts it on that.
    void StartOnDatabase(const std::string& sql);

private:
    /// A TCP port that is bound and not listened on: the server may share it, and the system gives it to nobody else.
    struct Reservation {
        Reservation();

        Descriptor socket;
        std::uint16_t port = 0;
    };

    bool Launch(std::chrono::seconds ahead);

    TempDir _folder;
    std::vector<std::string> _arguments;
    Reservation _http;
    Reservation _presence;
    std::uint16_t _matchPort = 0;
    std::optional<ChildProcess> _process;
};

} // namespace strivane::test
