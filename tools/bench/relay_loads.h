#pragma once

#include "wire/backend.h"

#include <chrono>
#include <memory>
#include <span>

namespace strivane {
class MatchClient;
class TcpClient;
} // namespace strivane

namespace strivane::bench {

using Moment = std::chrono::steady_clock::time_point;

inline Moment Now() {
    return std::chrono::steady_clock::now();
}

inline constexpr const char* kLoopback = "127.0.0.1";
/// A server that takes this long over anything has failed.
inline constexpr std::chrono::seconds kPatience{20};

/// Players who are online in pairs of friends, and challenge each other.
class PresenceLoad {
public:
    /// Returns once all are logged in.
    explicit PresenceLoad(std::span<const LoginResult> players);
    ~PresenceLoad();

    /// Returns the delay of each message, in milliseconds.
    std::vector<double> Run(Moment end);
    std::size_t Size() const { return _lines.size(); }

private:
    std::span<const LoginResult> _players;
    std::vector<std::unique_ptr<TcpClient>> _lines;
};

/// Players who are all friends of each other and online, each of whom signs in again on the line that is signed in
/// already (`Connect`) five times a second, as a connection may, and reads all that it is told.
class SignInStorm {
public:
    /// Between two sign-ins of one line: a quarter of what the server lets one connection send.
    static constexpr std::chrono::milliseconds kInterval{200};

    struct Result {
        double signInsPerSecond = 0;
        /// Told to those who sign in again, of the friends who are online.
        double answersPerSecond = 0;
        /// Told to the others, of those who sign in again.
        double noticesPerSecond = 0;
    };

    /// Returns once all are logged in.
    explicit SignInStorm(std::span<const LoginResult> players);
    ~SignInStorm();

    Result Run(Moment end);

private:
    struct Line;

    /// Reads what has come, and writes what is due and can be written, waiting a little for either.
    void Exchange(Moment now);

    std::vector<std::unique_ptr<Line>> _lines;
    std::string _friends;
    std::size_t _signIns = 0;
    std::size_t _answers = 0;
    std::size_t _notices = 0;
};

/// Pairs of players who send each other what a race does: a runner's state at every tick, and a move every second.
class RaceLoad {
public:
    struct Result {
        /// Of each message, in milliseconds.
        std::vector<double> delays;
        double lostShare = 0;
        /// Both ways, with all headers.
        double bytesPerPlayer = 0;
    };

    /// Returns once all are in their rooms.
    explicit RaceLoad(std::span<const LoginResult> players);
    ~RaceLoad();

    Result Run(Moment end);

private:
    class Racer;

    void PollAll();
    void Await(bool (*ready)(const MatchClient&));
    std::uint64_t Traffic() const;

    std::vector<std::unique_ptr<Racer>> _racers;
    std::vector<double> _delays;
};

} // namespace strivane::bench
