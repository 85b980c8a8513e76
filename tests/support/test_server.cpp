/*
 * Runs the real server program as a child process on ports and a folder of its own, and gives
 * tests clients, players and direct access to its database. A start passes the settings file, the
 * reserved ports and the last known match port on the command line, then waits for the server to
 * print that it is listening. Ports and data outlast a stop, so a restarted server is found at the
 * same URL with its accounts. TestClient sends requests and keeps polling until the replies are
 * in, which makes each call look synchronous.
 */
#include "support/test_server.h"

#include "platform/data/resources.h"
#include "platform/services/embedded_server.h"
#include "platform/storage/files.h"
#include "support/eventually.h"
#include "wire/encoding.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sqlite3.h>
#include <sys/socket.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <utility>

namespace strivane::test {
namespace {

using namespace std::chrono_literals;

// How long SQLite retries when the server holds a lock, before it reports that the database is
// busy.
constexpr int kBusyMilliseconds = 5000;

/// The server's own build, or another that the environment names, such as the one for ThreadSanitizer.
std::string Program() {
    const char* other = std::getenv("STRIVANE_SERVER_PROGRAM");
    // A relative name is looked up in the program folder; an absolute one replaces that folder, as
    // the path operator does.
    return ProgramFolder() / (other != nullptr ? other : "strivane-server");
}

// Resumes with the player's ticket instead of logging in again, so the request is made as that
// very account.
template <class Request>
void AskAs(const TestServer& server, const TestPlayer& player, const Request& request) {
    TestClient client(server.Url());
    client.backEnd.ResumeLogin({player.id, player.ticket});
    client.Ask(request);
}

} // namespace

TestClient::TestClient(std::unique_ptr<EmbeddedServer> server) : backEnd(http, std::move(server)) {}

// The result refers to data inside `backEnd`, so it is valid no longer than this client. NewPlayer
// copies the id and the ticket out before its client goes. An empty name leaves the display name
// unset.
const LoginResult& TestClient::LogIn(const std::string& customId, const std::string& name) {
    Ask(LoginRequest{.CustomId = customId, .CreateAccount = true});
    if (!name.empty()) {
        Ask(SetDisplayNameRequest{name});
    }
    return backEnd.Login();
}

HttpReply TestClient::Post(const std::string& page, const Form& form) {
    HttpReply reply;
    // The callback writes to a local variable, so Settle has to see the reply in before this
    // function returns.
    backEnd.PostForm(this, backEnd.Url() + page, form, [&](const HttpReply& received) { reply = received; });
    Settle();
    return reply;
}

HttpReply TestClient::Fetch(const HttpRequest& request) {
    HttpReply reply;
    http.Send(this, request, [&](const HttpReply& received) { reply = received; });
    Settle();
    return reply;
}

void TestClient::Settle() {
    // Both sides must be idle, because handling one reply can lead the back end to send another
    // request. Running out of time fails the test but does not throw.
    EXPECT_TRUE(Eventually([this] {
        backEnd.Poll();
        http.AwaitReplies(1s);
        http.Poll();
        return !backEnd.IsWaitingForServer() && !http.IsBusy();
    }));
}

// The socket stays bound and never listens, which keeps the port for this server between restarts.
// Linux lets another socket with SO_REUSEADDR bind the same port as long as none is listening on
// it.
TestServer::Reservation::Reservation() : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    const int on = 1;
    // Shared only after it is bound, so that the system picks a port that nobody has.
    if (bind(socket.Number(), generic, size) != 0 || getsockname(socket.Number(), generic, &size) != 0 ||
        setsockopt(socket.Number(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0) {
        throw std::system_error(errno, std::generic_category(), "reserving a port");
    }
    port = ntohs(address.sin_port);
}

TestServer::TestServer(std::string_view settings, std::vector<std::string> arguments)
    : _arguments(std::move(arguments)) {
    // Must come before Start, which hands the settings file to the program.
    Configure(settings);
    Start();
}

TestServer::~TestServer() {
    // Stopped first, so that the output below includes what the server prints on its way out, and
    // a bad exit status counts as a failure too.
    Stop();
    if (testing::Test::HasFailure() || std::uncaught_exceptions() > 0) {
        std::cerr << "The server printed:\n" << Output();
    }
}

void TestServer::Start(std::chrono::seconds ahead) {
    Stop();
    // A UDP port cannot be reserved, so somebody may have taken it meanwhile.
    if (!Launch(ahead) && (std::exchange(_matchPort, 0) == 0 || !Launch(ahead))) {
        throw std::runtime_error("the server did not start: " + Output());
    }
}

bool TestServer::Launch(std::chrono::seconds ahead) {
    std::vector<std::string> command = {
        Program(),
        "--data-dir=" + DataFolder().string(),
        "--config=" + (_folder / "settings.yaml").string(),
        fmt::format("--port={}", _http.port),
        fmt::format("--presence-port={}", _presence.port),
        fmt::format("--match-port={}", _matchPort),
        fmt::format("--clock-ahead={}", ahead.count()),
    };
    command.insert(command.end(), _arguments.begin(), _arguments.end());
    _process.emplace(command, _folder / "output", ChildProcess::Life::Bound);

    const auto isListening = [this] {
        // The starred fields are skipped and not counted, so 1 means that the match port was read.
        // From "listening on here presence 5001 match 5002" it stores 5002, which later starts ask
        // for again.
        return std::sscanf(Output().c_str(), "listening on %*s presence %*u match %hu", &_matchPort) == 1;
    };
    // Ends the wait early if the program dies. The second check also rejects one that printed its
    // line and then exited.
    if (!Eventually([&] { return isListening() || !_process->IsRunning(); }) || !_process->IsRunning()) {
        _process.reset();
    }
    return _process.has_value();
}

void TestServer::Stop() {
    if (_process) {
        // A server that crashes or reports an error on exit fails the test, even when the test's
        // own checks passed.
        EXPECT_EQ(_process->End(SIGTERM), EXIT_SUCCESS);
    }
    _process.reset();
}

// Leaves out the SIGTERM and the check of the exit status that Stop makes.
void TestServer::Kill() {
    _process.reset();
}

void TestServer::Configure(std::string_view settings) const {
    _folder.Write("settings.yaml", settings);
}

std::string TestServer::Url() const {
    return fmt::format("http://127.0.0.1:{}", _http.port);
}

std::string TestServer::Output() const {
    return ReadWholeFile(_folder / "output").value_or("");
}

TestPlayer TestServer::NewPlayer(const std::string& name) const {
    TestClient client(Url());
    // The random id makes this a new account on each call, even when names repeat.
    const LoginResult& login = client.LogIn(RandomToken(8), name);
    return {login.PlayerId, login.Ticket};
}

void TestServer::AddFriend(const TestPlayer& player, const std::string& friendId) const {
    AskAs(*this, player, AddFriendRequest{friendId});
}

void TestServer::RemoveFriend(const TestPlayer& player, const std::string& friendId) const {
    AskAs(*this, player, RemoveFriendRequest{friendId});
}

void TestServer::Befriend(const std::string& player, const std::string& other) const {
    for (const std::string& id : {player, other}) {
        // The ids are pasted into the SQL text, so anything but upper-case hexadecimal digits is
        // turned away. ASSERT_EQ returns from this function, and nothing is then written.
        ASSERT_EQ(id.find_first_not_of("0123456789ABCDEF"), std::string::npos) << id;
    }
    // Friendship is stored in both directions: A1 and B2 give the rows (A1, B2) and (B2, A1).
    ExecuteSql(fmt::format("INSERT OR IGNORE INTO friends VALUES ('{0}', '{1}'), ('{1}', '{0}')", player, other));
}

void TestServer::ExecuteSql(const std::string& sql) const {
    const std::string file = (DataFolder() / "strivane.db").string();
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK) << file;
    // Closes the database on every way out from here.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closer(database, sqlite3_close);
    // The server may be writing at the same moment.
    sqlite3_busy_timeout(database, kBusyMilliseconds);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
}

int TestServer::SetData(const std::string& player, const std::string& key, const std::string& value) const {
    // Runs the server program's own command and returns its exit status unchecked, so that a test
    // can also expect a refusal.
    return ChildProcess({Program(), "set-data", player, key, value, "--data-dir", DataFolder()}, _folder / "set-data",
                        ChildProcess::Life::Bound)
        .Wait();
}

std::vector<std::string> TestServer::Select(const std::string& sql) const {
    const std::string file = (DataFolder() / "strivane.db").string();
    sqlite3* database = nullptr;
    std::vector<std::string> rows;
    // EXPECT and not ASSERT, since an ASSERT can only return from a function without a result.
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK) << file;
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closer(database, sqlite3_close);
    sqlite3_busy_timeout(database, kBusyMilliseconds);
    // Captures nothing, so that it converts to the plain function pointer SQLite asks for; the
    // rows come in through `into`. Values 1, null and x make the row "1|NULL|x". Returning 0 tells
    // SQLite to go on.
    const auto collect = [](void* into, int count, char** values, char**) {
        std::string row;
        for (int i = 0; i < count; ++i) {
            row += (i == 0 ? "" : "|") + std::string(values[i] != nullptr ? values[i] : "NULL");
        }
        static_cast<std::vector<std::string>*>(into)->push_back(std::move(row));
        return 0;
    };
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), collect, &rows, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    return rows;
}

void TestServer::StartOnDatabase(const std::string& sql) {
    // The server must let go of the files before they are replaced.
    Stop();
    const std::filesystem::path file = DataFolder() / "strivane.db";
    // The side files belong to the old database, and a leftover write-ahead log could be applied
    // to the new one. Removing a file that does not exist is no error.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(file.string() + suffix);
    }
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), SQLITE_OK)
        << file;
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closer(database, sqlite3_close);
    ASSERT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    Start();
}

} // namespace strivane::test
