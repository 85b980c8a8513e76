#include "server/run.h"

#include "server/api/site.h"
#include "server/http/http_server.h"
#include "server/match/match_server.h"
#include "server/presence/presence_server.h"
#include "wire/server_lock.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <fmt/core.h>
#include <pthread.h>
#include <sys/resource.h>

#include <thread>

namespace strivane::server {
namespace {

namespace asio = boost::asio;
using boost::system::error_code;

constexpr const char* kDatabaseFile = "strivane.db";
constexpr std::chrono::milliseconds kUseCheckInterval{50};

/// The accounts as presence sees them, on a connection of the presence thread's own.
class LiveAccounts : public PresenceAccounts {
public:
    LiveAccounts(const std::filesystem::path& file, ServerClock clock) : _database(file), _accounts(_database, clock) {}

    std::optional<Profile> Vouch(const std::string& playerId, const std::string& address) override {
        if (!_accounts.HoldsTicketAt(playerId, address)) {
            return std::nullopt;
        }
        Profile profile{_accounts.Require(playerId).DisplayName};
        for (FriendInfo& listed : _accounts.Friends(playerId)) {
            profile.friends.push_back(std::move(listed.PlayerId));
        }
        return profile;
    }

private:
    Database _database;
    Accounts _accounts;
};

/// The accounts as the match rooms see them, on a connection of the relay's thread's own.
class RelayAccounts {
public:
    RelayAccounts(const std::filesystem::path& file, ServerClock clock, const Config& config)
        : _database(file),
          _accounts(_database, clock),
          _inbox(_database, _accounts, clock, config.challengeLife, config.requestLife) {}

    std::optional<MatchServer::Player> PlayerOf(const std::string& ticket) {
        const std::optional<Caller> caller = _accounts.CheckTicket(ticket);
        if (!caller) {
            return std::nullopt;
        }
        return MatchServer::Player{caller->player, _accounts.Require(caller->player).DisplayName};
    }

    /// Friends are those who each list the other.
    bool Acquainted(const std::string& player, const std::string& other) {
        try {
            return (_accounts.Lists(player, other) && _accounts.Lists(other, player)) ||
                   _inbox.Challenged(player, other);
        } catch (const std::runtime_error&) {
            // The accounts could not be read. That costs this room, not the server.
            return false;
        }
    }

private:
    Database _database;
    Accounts _accounts;
    FriendInbox _inbox;
};

/// Runs a context on a thread of its own, named so that `top -H` tells them apart, until the thread is asked to stop,
/// as its end does.
std::jthread RunOnThread(asio::io_context& context, const char* name) {
    return std::jthread([&context, name](const std::stop_token& stop) {
        pthread_setname_np(pthread_self(), name);
        const std::stop_callback onStop(stop, [&] { context.stop(); });
        context.run();
    });
}

asio::ip::address_v4 ReadAddress(const std::string& text) {
    error_code bad;
    const auto address = asio::ip::make_address_v4(text == "localhost" ? "127.0.0.1" : text, bad);
    if (bad) {
        throw std::runtime_error(fmt::format("--listen takes an IPv4 address, not '{}'", text));
    }
    return address;
}

/// Makes a listener, saying which one it was if its port cannot be had.
auto Listen(std::string_view what, const asio::ip::address_v4& address, std::uint16_t port, auto make) {
    const auto failure = [&](const std::string& why) {
        return std::runtime_error(
            fmt::format("cannot listen for {} on {}:{}: {}", what, address.to_string(), port, why));
    };
    try {
        return make();
    } catch (const boost::system::system_error& error) {
        throw failure(error.code().message());
    } catch (const std::system_error& error) {
        throw failure(error.code().message());
    }
}

/// The descriptors that the connection limits need: an HTTP connection may be sending a file, and the listeners, the
/// database and the lock take a few more.
constexpr rlim_t kFilesNeeded = 2 * HttpServer::kMaxConnections + PresenceServer::kMaxLines + 64;

/// The usual limit of open files is less than the connections that a server is built to hold. Gives what to say when
/// even the hard limit is, else nothing: the server goes on, and a connection that finds no descriptor free waits to be
/// accepted.
std::string RaiseFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) {
        return "";
    }
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= kFilesNeeded) {
        return "";
    }
    return fmt::format("strivane-server: may open {} files, fewer than the {} that its connection limits need; it goes"
                       " on, and holds fewer connections until the hard limit of open files is raised",
                       limit.rlim_cur, kFilesNeeded);
}

void StopWhenUnused(asio::io_context& context, asio::steady_timer& timer, ServerLock& lock) {
    if (lock.CloseIfUnused()) {
        return context.stop();
    }
    timer.expires_after(kUseCheckInterval);
    timer.async_wait([&](error_code) { StopWhenUnused(context, timer, lock); });
}

} // namespace

void Run(const Options& options) {
    const Config config = ReadConfig(options.configFiles);
    const asio::ip::address_v4 address = ReadAddress(options.address);
    const ServerClock clock{std::chrono::seconds(options.secondsAhead)};
    ServerLock lock(options.dataFolder);
    if (!lock.Claim()) {
        throw std::runtime_error(fmt::format("another server is running on {}", options.dataFolder.string()));
    }
    const std::string fileLimitShortfall = RaiseFileLimit();
    // Each thread has a connection to the database of its own; the first makes or upgrades the file.
    Database database(options.dataFolder / kDatabaseFile);
    LiveAccounts presenceAccounts(options.dataFolder / kDatabaseFile, clock);
    RelayAccounts relayAccounts(options.dataFolder / kDatabaseFile, clock, config);

    // Three threads, so that no race ever waits for a write or for presence: HTTP, which writes, presence and the
    // relay. They share nothing but the database file and what the HTTP thread posts to presence.
    asio::io_context relay(1);
    asio::io_context live(1);
    asio::io_context web(1);
    asio::signal_set signals(web, SIGTERM, SIGINT);
    signals.async_wait([&](error_code, int) { web.stop(); });

    PresenceServer presence = Listen("presence", address, options.presencePort, [&] {
        return PresenceServer(live, {address, options.presencePort}, presenceAccounts, config.presenceSilence,
                              config.perAddress.presenceConnections);
    });
    MatchServer matches = Listen("matches", address, options.matchPort, [&] {
        return MatchServer(relay, address, options.matchPort, config.perAddress.matchConnections,
                           std::bind_front(&RelayAccounts::PlayerOf, &relayAccounts),
                           std::bind_front(&RelayAccounts::Acquainted, &relayAccounts));
    });
    const auto setFriend = [&](const std::string& player, const std::string& other, bool listed) {
        asio::post(live, [&presence, player, other, listed] { presence.SetFriend(player, other, listed); });
    };
    Site site(config, database, clock, Bundles(options.bundleFolder), {presence.Port(), matches.Port(), setFriend});
    HttpServer http = Listen("HTTP", address, options.httpPort, [&] {
        return HttpServer(web, {address, options.httpPort}, config.behindProxy, config.perAddress.httpConnections,
                          std::bind_front(&Site::Serve, &site));
    });

    const auto reachable = address.is_unspecified() ? asio::ip::address_v4::loopback() : address;
    lock.Publish(fmt::format("http://{}:{}", reachable.to_string(), http.Port()));
    fmt::print("listening on http://{}:{} presence {} match {}\n", address.to_string(), http.Port(), presence.Port(),
               matches.Port());
    std::fflush(stdout);
    if (!fileLimitShortfall.empty()) {
        fmt::print(stderr, "{}\n", fileLimitShortfall);
    }

    asio::steady_timer useCheck(web);
    if (options.whileUsed) {
        StopWhenUnused(web, useCheck, lock);
    }
    // Both are stopped and joined as this returns, before anything that runs on them is destroyed.
    const std::jthread relayThread = RunOnThread(relay, "relay");
    const std::jthread liveThread = RunOnThread(live, "presence");
    web.run();
}

void SetData(const std::filesystem::path& dataFolder, const std::string& player, const std::string& key,
             const std::string& value) {
    if (!std::filesystem::exists(dataFolder / kDatabaseFile)) {
        throw std::runtime_error(fmt::format("there is no database in {}", dataFolder.string()));
    }
    Database database(dataFolder / kDatabaseFile);
    Accounts accounts(database, {});
    const std::string id = accounts.Find(player) ? player : accounts.RequireByName(player).PlayerId;
    UserData userData(database);
    userData.Write(id, {.Data = {{key, value}}, .Public = userData.Read(id, id, {key})[key].Public});
}

} // namespace strivane::server
