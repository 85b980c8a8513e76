#include "server_bench.h"

#include "platform/data/resources.h"
#include "platform/net/child_process.h"
#include "platform/services/back_end.h"
#include "platform/storage/files.h"
#include "relay_loads.h"

#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

namespace strivane::bench {
namespace {

using namespace std::chrono_literals;

/// How many players have a back-end request under way at any moment.
constexpr std::size_t kRequestsInFlight = 16;
constexpr std::size_t kSaveBytes = 2048;
/// The races whose relay is timed alone and under the storms, and how many friends of each other sign in again in each.
constexpr std::size_t kRelayRaces = 20;
constexpr std::array<std::size_t, 2> kStormSizes{80, 320};

/// A server process on a folder that goes with it.
class ScratchServer {
public:
    ScratchServer() {
        // The players all come from this machine's one address, where each stands for a player from an address of
        // their own.
        const std::filesystem::path settings = _folder.path / "settings.yaml";
        std::ofstream(settings) << "perAddress: {presenceConnections: 8192, matchConnections: 2048, "
                                   "accountsPerHour: 1000000}\n";
        _process.emplace(std::vector<std::string>{ProgramFolder() / "strivane-server", "--port=0", "--presence-port=0",
                                                  "--match-port=0", "--data-dir", _folder.path, "--config", settings},
                         _folder.path / "output", ChildProcess::Life::Bound);
        const Moment limit = Now() + kPatience;
        for (int port = 0; _url.empty(); std::this_thread::sleep_for(10ms)) {
            const std::string output = ReadWholeFile(_folder.path / "output").value_or("");
            if (std::sscanf(output.c_str(), "listening on http://%*[^:]:%d", &port) == 1) {
                _url = fmt::format("http://{}:{}", kLoopback, port);
            } else if (!_process->IsRunning() || Now() > limit) {
                throw std::runtime_error("the server did not start: " + output);
            }
        }
    }

    const std::string& Url() const { return _url; }

    /// The processor time that the server's thread of this name has had, in seconds; nothing when it has none.
    std::optional<double> ThreadSeconds(std::string_view name) const {
        for (const auto& task : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", _process->Id()))) {
            std::string called;
            std::getline(std::ifstream(task.path() / "comm"), called);
            if (called != name) {
                continue;
            }
            const std::string stat = ReadWholeFile(task.path() / "stat").value_or("");
            // The fields after the name, which is in brackets, from the third on; the 14th and 15th are the user and
            // system time.
            std::istringstream fields(stat.substr(stat.rfind(')') + 1));
            std::string skipped;
            for (int field = 3; field < 14; ++field) {
                fields >> skipped;
            }
            double user = 0;
            double system = 0;
            fields >> user >> system;
            return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
        }
        return std::nullopt;
    }

    double PeakMebibytes() const {
        std::ifstream status(fmt::format("/proc/{}/status", _process->Id()));
        double kibibytes = 0;
        for (std::string word; status >> word;) {
            if (word == "VmHWM:" && status >> kibibytes) {
                return kibibytes / 1024;
            }
        }
        throw std::runtime_error("the server has died");
    }

private:
    struct Folder {
        Folder() {
            std::string name = std::filesystem::temp_directory_path() / "strivane-bench-XXXXXX";
            if (mkdtemp(name.data()) == nullptr) {
                throw std::system_error(errno, std::generic_category(), name);
            }
            path = name;
        }
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }

        std::filesystem::path path;
    };

    Folder _folder;
    std::optional<ChildProcess> _process;
    std::string _url;
};

/// Keeps the back end as busy as it lets itself be: each answer is followed at once by the next request.
class RequestLoad : private Entity {
public:
    explicit RequestLoad(const std::string& url) : _backEnd(_http, url) {}

    std::vector<LoginResult> CreatePlayers(std::size_t count) {
        std::vector<LoginResult> players;
        const Moment limit = Now() + kPatience;
        for (std::size_t asked = 0; players.size() < count; Pump()) {
            for (; asked < count && _inFlight < kRequestsInFlight; ++asked) {
                Ask(LoginRequest{.CustomId = fmt::format("bench-player-{}", asked), .CreateAccount = true},
                    [&](const LoginResult& login) { players.push_back(login); });
            }
            if (Now() > limit) {
                throw std::runtime_error("the players could not be created in time");
            }
        }
        return players;
    }

    /// Lists each of the players as a friend of every other.
    void Befriend(std::span<const LoginResult> players) {
        const std::size_t pairs = players.size() * players.size();
        const Moment limit = Now() + kPatience;
        for (std::size_t asked = 0; asked < pairs || _inFlight > 0; Pump()) {
            for (; asked < pairs && _inFlight < kRequestsInFlight; ++asked) {
                const LoginResult& player = players[asked / players.size()];
                const LoginResult& other = players[asked % players.size()];
                if (&player != &other) {
                    _backEnd.ResumeLogin(player);
                    Ask(AddFriendRequest{.FriendId = other.PlayerId});
                }
            }
            if (Now() > limit) {
                throw std::runtime_error("the players could not be made friends in time");
            }
        }
    }

    /// Returns how many requests were answered.
    std::size_t Run(std::span<const LoginResult> players, Moment end) {
        std::size_t asked = 0;
        for (; Now() < end; Pump()) {
            for (; _inFlight < kRequestsInFlight; ++asked) {
                _backEnd.ResumeLogin(players[asked % players.size()]);
                AskSomething(asked);
            }
        }
        return asked - _inFlight;
    }

private:
    /// What a game asks most. Two requests in seven write.
    void AskSomething(std::size_t turn) {
        switch (turn % 7) {
        case 0:
            return Ask(CombinedInfoRequest{});
        case 1:
            return Ask(TimeRequest{});
        case 2:
            return Ask(FriendsRequest{});
        case 3:
            return Ask(GetUserDataRequest{.Keys = {"SaveLoad"}});
        case 4:
            return Ask(GetUserDataRequest{.Keys = {"XP", "Status", "UserFriends"}});
        case 5:
            return Ask(UpdateUserDataRequest{.Data = {{"Status", std::to_string(turn)}}, .Public = true});
        default:
            return Ask(UpdateUserDataRequest{.Data = {{"SaveLoad", fmt::format("{:>{}}", turn, kSaveBytes)}}});
        }
    }

    template <class Request>
    void Ask(const Request& request, std::function<void(const typename Request::Reply&)> use = {}) {
        ++_inFlight;
        const auto onSuccess = [this, use](const typename Request::Reply& reply) {
            --_inFlight;
            if (use) {
                use(reply);
            }
        };
        _backEnd.Send(this, request, onSuccess, [this](const BackEndError& error) { _failure = error.Message; });
    }

    void Pump() {
        _backEnd.Poll();
        _http.AwaitReplies(0ms, 1ms);
        _http.Poll();
        if (_failure) {
            throw std::runtime_error("a request failed: " + *_failure);
        }
    }

    HttpClient _http;
    BackEndClient _backEnd;
    std::size_t _inFlight = 0;
    std::optional<std::string> _failure;
};

/// The clients need some thousands of descriptors between them.
void RaiseFileLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

/// What a race's relay took, alone on a server or while a storm of sign-ins beset it.
struct RelayRun {
    /// Of each race message, in milliseconds.
    std::vector<double> delays;
    SignInStorm::Result storm;
    /// Of one core; nothing when the server has no thread of that name.
    std::optional<double> presenceShare;
};

/// Races on a server of their own, alone or while so many friends of each other sign in again and again.
RelayRun MeasureRelayRun(int seconds, std::size_t stormSize) {
    const ScratchServer server;
    RequestLoad requests(server.Url());
    const std::vector<LoginResult> players = requests.CreatePlayers(stormSize + 2 * kRelayRaces);
    const std::span<const LoginResult> friends(players.data(), stormSize);
    requests.Befriend(friends);
    RaceLoad races({players.begin() + static_cast<std::ptrdiff_t>(stormSize), players.end()});
    std::optional<SignInStorm> storm;
    if (stormSize > 0) {
        storm.emplace(friends);
    }

    const std::optional<double> busyBefore = server.ThreadSeconds("presence");
    const Moment start = Now();
    const Moment end = start + std::chrono::seconds(seconds);
    auto racing = std::async(std::launch::async, [&] { return races.Run(end); });
    RelayRun run{.storm = storm ? storm->Run(end) : SignInStorm::Result{}};
    const std::optional<double> busyAfter = server.ThreadSeconds("presence");
    if (busyBefore && busyAfter) {
        run.presenceShare = (*busyAfter - *busyBefore) / std::chrono::duration<double>(Now() - start).count();
    }
    run.delays = racing.get().delays;
    return run;
}

/// All the loads at once.
Report MeasureLoads(const ServerLoad& load) {
    const ScratchServer server;
    RequestLoad requests(server.Url());
    const auto online = static_cast<std::size_t>(load.presence);
    const std::vector<LoginResult> players = requests.CreatePlayers(online + 2 * static_cast<std::size_t>(load.races));
    RaceLoad races({players.begin() + load.presence, players.end()});
    PresenceLoad presence({players.data(), online});

    const Moment end = Now() + std::chrono::seconds(load.seconds);
    auto racing = std::async(std::launch::async, [&] { return races.Run(end); });
    auto challenging = std::async(std::launch::async, [&] { return presence.Run(end); });
    const auto answered = static_cast<double>(requests.Run(players, end));
    const RaceLoad::Result raced = racing.get();

    const double raceDelay = Percentile(raced.delays, 0.99);
    const double presenceDelay = Percentile(challenging.get(), 0.99);
    return {
        {"presence_connections", "presence connections held", static_cast<double>(presence.Size()), "2000"},
        {"races", "races held", static_cast<double>(load.races), "200"},
        {"relay_p99_ms", "relay delay, 99th percentile (ms)", std::max(raceDelay, presenceDelay), "under 20"},
        {"race_p99_ms", "  of race messages", raceDelay},
        {"presence_p99_ms", "  of presence messages", presenceDelay},
        {"race_loss_percent", "race messages lost (%)", 100 * raced.lostShare},
        {"race_kib_per_s", "a racer's traffic, both ways (KiB a second)", raced.bytesPerPlayer / 1024 / load.seconds,
         "under 3"},
        {"requests_per_s", "back-end requests a second", answered / load.seconds, "2000 or more"},
        {"peak_mib", "the server's peak memory (MiB)", server.PeakMebibytes(), "under 150"},
    };
}

/// A race's relay alone, and under storms of sign-ins of two sizes.
Report MeasureRelay(int seconds) {
    const RelayRun quiet = MeasureRelayRun(seconds, 0);
    const double quietP99 = Percentile(quiet.delays, 0.99);
    Report report{
        {"quiet_relay_median_ms", "a race's relay, alone: median (ms)", Percentile(quiet.delays, 0.5)},
        {"quiet_relay_p99_ms", "  99th percentile (ms)", quietP99},
    };
    for (const std::size_t size : kStormSizes) {
        const RelayRun storm = MeasureRelayRun(seconds, size);
        const std::string key = fmt::format("storm{}_", size);
        report.push_back({key + "relay_median_ms", fmt::format("under {} friends signing in again: median (ms)", size),
                          Percentile(storm.delays, 0.5)});
        report.push_back({key + "relay_p99_ms", "  99th percentile (ms)", Percentile(storm.delays, 0.99),
                          fmt::format("at most {:.2f}, twice alone's", 2 * quietP99)});
        report.push_back({key + "sign_ins_per_s", "  sign-ins a second", storm.storm.signInsPerSecond,
                          fmt::format("{}", 1000 * size / SignInStorm::kInterval.count())});
        report.push_back({key + "answers_per_s", "  friends online told to them, a second",
                          storm.storm.answersPerSecond, fmt::format("{} times that", size - 1)});
        report.push_back(
            {key + "notices_per_s", "  sign-ins told to their friends, a second", storm.storm.noticesPerSecond, "0"});
        if (storm.presenceShare) {
            report.push_back({key + "presence_busy_percent", "  the presence thread's use of a core (%)",
                              100 * *storm.presenceShare});
        }
    }
    return report;
}

} // namespace

Report MeasureServer(const ServerLoad& load) {
    RaiseFileLimit();
    Report report = MeasureLoads(load);
    // One server at a time, each on a fresh database.
    for (Figure& figure : MeasureRelay(load.seconds)) {
        report.push_back(std::move(figure));
    }
    return report;
}

} // namespace strivane::bench
