/*
 * Puts three kinds of client load on a server reached over loopback, and times or counts what it
 * passes on. Each class connects its clients and brings them together while it is constructed, so
 * that Run measures settled connections. The presence load blocks on one challenge at a time, the
 * storm drives many non-blocking sockets through Exchange, and the races send on a schedule and
 * poll their clients. Sender and receiver share this process and the clock behind Milliseconds, so
 * a delay is arrival minus sending.
 */
#include "relay_loads.h"

#include "platform/net/descriptor.h"
#include "platform/net/tcp_client.h"
#include "platform/services/multiplayer.h"
#include "wire/presence.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <thread>

namespace strivane::bench {
namespace {

namespace match = wire::match;
namespace presence = wire::presence;

// Stretched in PresenceLoad::Run while connections are few: 2 lines pause 1 + 100 / 2 = 51 ms
// after each challenge, so each sends about ten a second at most; above 100 lines the pause is 1
// ms.
constexpr std::chrono::milliseconds kChallengeInterval{1};
/// Also the most by which the benchmark itself lengthens a race message's delay, when it has the processor.
constexpr std::chrono::microseconds kPollInterval{500};
// RaceLoad::Run still polls for this long after its last send; what arrives later counts as lost.
constexpr std::chrono::milliseconds kLastMessagesWait{250};
constexpr std::size_t kTicksPerMove = 12;

/// Since the first call; small enough to travel as a float.
double Milliseconds() {
    // Counting from a recent moment keeps a float fine enough: at 131072 ms, some two minutes in,
    // its steps are 1/64 ms.
    static const Moment start = Now();
    return std::chrono::duration<double, std::milli>(Now() - start).count();
}

} // namespace

// An odd last player is left out, since 7 / 2 * 2 is 6. The span is kept, so the accounts must
// outlive this object.
PresenceLoad::PresenceLoad(std::span<const LoginResult> players) : _players(players.first(players.size() / 2 * 2)) {
    for (std::size_t i = 0; i < _players.size(); ++i) {
        TcpClient& line = *_lines.emplace_back(std::make_unique<TcpClient>(presence::kLimits, kPatience));
        line.Connect(kLoopback, static_cast<std::uint16_t>(_players[i].PresencePort));
        // Flipping the lowest bit pairs neighbours: 0 with 1, 2 with 3. Run finds its target in
        // the same way.
        const std::string friends = presence::JoinWords(std::span(&_players[i ^ 1].PlayerId, 1));
        line.Write(presence::Encode(presence::Login{.player = _players[i].PlayerId, .friends = friends}));
        line.Read(presence::ReadLoginAnswer);
    }
    // Takes the one notice due to each line off it, or Run would read that in place of its first
    // challenge.
    for (const auto& line : _lines) {
        line->Read(presence::ReadServerMessage); // The friend is online.
    }
}

PresenceLoad::~PresenceLoad() = default;

std::vector<double> PresenceLoad::Run(Moment end) {
    std::vector<double> delays;
    for (std::size_t sender = 0; Now() < end; sender = (sender + 1) % _lines.size()) {
        const std::size_t target = sender ^ 1;
        const double sent = Milliseconds();
        _lines[sender]->Write(
            presence::Encode(presence::Send{.player = _players[target].PlayerId, .words = "Challenge_Subway_"}));
        if (!std::holds_alternative<presence::Receive>(_lines[target]->Read(presence::ReadServerMessage))) {
            throw std::runtime_error("a presence connection was dropped");
        }
        delays.push_back(Milliseconds() - sent);
        // With few connections each must still stay below the server's limit on messages.
        std::this_thread::sleep_for(kChallengeInterval * (1 + 100 / _lines.size()));
    }
    return delays;
}

/// One presence connection, which never waits for the server.
struct SignInStorm::Line {
    explicit Line(const LoginResult& account) : player(account) {
        const sockaddr_in server{.sin_family = AF_INET,
                                 .sin_port = htons(static_cast<std::uint16_t>(account.PresencePort)),
                                 .sin_addr = {inet_addr(kLoopback)}};
        // Connecting comes before O_NONBLOCK: a non-blocking connect would usually report
        // EINPROGRESS, which would be taken for a failure here.
        if (connect(socket.Number(), reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0 ||
            fcntl(socket.Number(), F_SETFL, O_NONBLOCK) != 0) {
            throw std::system_error(errno, std::generic_category(), "a presence connection could not be opened");
        }
    }

    /// Sends what it can of `unsent`.
    void Flush() {
        // MSG_NOSIGNAL turns a write to a closed connection into an error; otherwise SIGPIPE would
        // by default end the process.
        const ssize_t sent = send(socket.Number(), unsent.data(), unsent.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && errno != EAGAIN) {
            throw std::runtime_error("a presence connection was dropped");
        }
        // A partial send leaves the rest at the front for the next call; on EAGAIN the -1 becomes
        // 0 and nothing is erased.
        unsent.erase(0, static_cast<std::size_t>(std::max<ssize_t>(sent, 0)));
    }

    /// Reads what has come; false when nothing had.
    bool Receive() {
        std::array<char, 64 * 1024> chunk{};
        const ssize_t count = recv(socket.Number(), chunk.data(), chunk.size(), MSG_DONTWAIT);
        // Zero bytes mean that the server has closed the connection, unlike EAGAIN, which only
        // means that nothing is waiting.
        if (count == 0 || (count < 0 && errno != EAGAIN)) {
            throw std::runtime_error("a presence connection was dropped");
        }
        received.append(chunk.data(), static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
        return count > 0;
    }

    /// Takes the next whole message out of what was received.
    template <class Parse>
    std::optional<std::invoke_result_t<Parse, wire::BinaryReader&>> Take(Parse parse) {
        wire::BinaryReader reader(received, presence::kLimits);
        auto message = parse(reader);
        // The bytes stay in `received`, and the next call parses the message again from its start,
        // with whatever has come by then.
        if (reader.Status() == wire::ReadStatus::Incomplete) {
            return std::nullopt;
        }
        if (reader.Status() != wire::ReadStatus::Ok) {
            throw std::runtime_error("the server sent what the game cannot read");
        }
        received.erase(0, reader.Consumed());
        return message;
    }

    // Refers to the caller's account, which must outlive the storm.
    const LoginResult& player;
    Descriptor socket{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    // Empty until the login is answered, which also tells Exchange which kind of message to expect
    // first. Every later sign-in has to name it.
    std::optional<std::int32_t> connection;
    std::string received;
    std::string unsent;
    Moment due;
};

SignInStorm::SignInStorm(std::span<const LoginResult> players) {
    for (const LoginResult& player : players) {
        _lines.push_back(std::make_unique<Line>(player));
    }
    for (const LoginResult& player : players) {
        _friends += player.PlayerId + "_";
    }
    for (const auto& line : _lines) {
        line->unsent = presence::Encode(presence::Login{.player = line->player.PlayerId, .friends = _friends});
    }
    // Each is told of every other once, as it logs in or as the other does.
    const std::size_t told = _lines.size() * (_lines.size() - 1);
    const Moment limit = Now() + kPatience;
    // Of two lines, the earlier to log in gets a notice and the later an answer, so only the sum
    // is known beforehand: 80 lines await 80 * 79 = 6320. The login answers are checked as well,
    // because a single line has nobody to be told of.
    while (_answers + _notices < told ||
           !std::ranges::all_of(_lines, [](const auto& line) { return line->connection.has_value(); })) {
        if (Now() > limit) {
            throw std::runtime_error("the presence connections could not log in");
        }
        Exchange(limit);
    }
    // Login traffic is left out of the rates that Run reports.
    _answers = _notices = 0;
}

SignInStorm::~SignInStorm() = default;

SignInStorm::Result SignInStorm::Run(Moment end) {
    const Moment start = Now();
    // Spread evenly over the interval.
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        // Of 80 lines, number 40 starts 100 ms in. The division is in whole milliseconds, so with
        // 320 lines numbers 0 and 1 start together.
        _lines[i]->due = start + kInterval * i / _lines.size();
    }
    for (Moment now = start; now < end; now = Now()) {
        for (const auto& line : _lines) {
            if (line->due > now) {
                continue;
            }
            // Counted from the planned time, not from now: a turn due at 100 ms but served at 103
            // is next due at 300, so delays do not add up.
            line->due += kInterval;
            // A line that has not yet written the last one skips a turn, so the rate never exceeds the allowed.
            if (line->unsent.empty()) {
                line->unsent =
                    presence::Encode(presence::Connect{{*line->connection, line->player.PlayerId, "Storm"}, _friends});
                ++_signIns;
            }
        }
        Exchange(std::min(end, now + kPollInterval));
    }
    const double seconds = std::chrono::duration<double>(Now() - start).count();
    return {static_cast<double>(_signIns) / seconds, static_cast<double>(_answers) / seconds,
            static_cast<double>(_notices) / seconds};
}

void SignInStorm::Exchange(Moment until) {
    std::vector<pollfd> ready;
    for (const auto& line : _lines) {
        if (!line->unsent.empty()) {
            line->Flush();
        }
        // POLLOUT is asked for only while bytes are left over; an idle socket is nearly always
        // writable and would end every wait at once. `ready` keeps the order of `_lines`, as the
        // loop below matches them by index.
        ready.push_back({line->socket.Number(), static_cast<short>(POLLIN | (line->unsent.empty() ? 0 : POLLOUT)), 0});
    }
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(until - Now());
    // Run's half millisecond is cut to 0, so poll just looks and returns, while the constructor's
    // distant limit is held to 1 ms. The lower bound matters too: a negative timeout would wait
    // without end.
    poll(ready.data(), ready.size(), static_cast<int>(std::clamp<std::int64_t>(wait.count(), 0, 1)));
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        Line& line = *_lines[i];
        // Hang-ups and errors also lead to Receive, which throws when the connection is gone.
        if ((ready[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0 || !line.Receive()) {
            continue;
        }
        if (!line.connection) {
            line.connection = line.Take(presence::ReadLoginAnswer);
            if (!line.connection) {
                continue;
            }
        }
        // One read may bring several messages, even right behind the login answer, so all whole
        // ones are taken before the next wait.
        while (const auto message = line.Take(presence::ReadServerMessage)) {
            if (std::holds_alternative<presence::ExistPlayer>(*message)) {
                ++_answers;
            } else if (!std::holds_alternative<presence::Unknown>(*message)) {
                ++_notices;
            }
        }
    }
}

/// Stamps what it sends with the time, in the place of a number that a race would send.
class RaceLoad::Racer final : public MatchClient {
public:
    explicit Racer(std::vector<double>& delays) : _delays(delays) {}

    // The stamp is the first number of the first vector in the only view, exactly where OnRelayed
    // looks for it; change both together.
    void SendState() { Relay(match::State{.views = {{Runner(), {match::Vector{Stamp(), 0, 0}, match::Vector{}}}}}); }
    void SendMove() { Relay(match::Call{0, RpcTarget::AllBuffered, Runner(), "RPC_ChangeLine", {Stamp()}}); }

private:
    static float Stamp() { return static_cast<float>(Milliseconds()); }
    match::ViewId Runner() const { return {LocalPlayer()->actor, 1, 0}; }

    using MatchClient::OnRelayed;
    void OnRelayed(const match::Call& call, const RoomPlayer&) override {
        _delays.push_back(Milliseconds() - std::get<float>(call.arguments.at(0)));
    }
    void OnRelayed(const match::State& state, const RoomPlayer&) override {
        _delays.push_back(Milliseconds() - std::get<match::Vector>(state.views.at(0).values.at(0))[0]);
    }

    std::vector<double>& _delays;
};

RaceLoad::RaceLoad(std::span<const LoginResult> players) {
    for (const LoginResult& player : players) {
        _racers.emplace_back(std::make_unique<Racer>(_delays))
            ->Connect({kLoopback, static_cast<std::uint16_t>(player.MatchPort), player.Ticket}, "v1", "Racer");
    }
    Await([](const MatchClient& racer) { return racer.IsInLobby(); });
    // As in online races: one of each pair waits in a room of their own, which the other finds by the random search.
    for (std::size_t i = 0; i < players.size(); i += 2) {
        // Rooms must exist before the odd racers search, hence the wait between the two steps.
        _racers[i]->JoinOrCreateRoom(players[i].PlayerId, {});
    }
    // The check sees a racer but not its index, so it accepts either state: a room for those who
    // opened one, the lobby for those yet to search.
    Await([](const MatchClient& racer) { return racer.IsInRoom() || racer.IsInLobby(); });
    for (std::size_t i = 1; i < players.size(); i += 2) {
        _racers[i]->JoinRandomRoom({});
    }
    Await([](const MatchClient& racer) { return racer.PlayerCount() == 2; });
}

RaceLoad::~RaceLoad() {
    // All at once, or each destructor would wait for its own goodbye in turn.
    for (const auto& racer : _racers) {
        racer->Disconnect();
    }
}

RaceLoad::Result RaceLoad::Run(Moment end) {
    const std::uint64_t trafficBefore = Traffic();
    const double start = Milliseconds();
    // The racers take turns, spread evenly over a tick.
    const double turnLength = 1000.0 * Multiplayer::kTick / static_cast<double>(_racers.size());
    std::size_t turn = 0;
    std::size_t sent = 0;

    while (Now() < end + kLastMessagesWait) {
        // Due times are worked out from `start`, so after a slow pass every overdue turn is sent
        // at once and none is dropped.
        for (; Now() < end && start + static_cast<double>(turn) * turnLength <= Milliseconds(); ++turn) {
            const std::size_t index = turn % _racers.size();
            _racers[index]->SendState();
            ++sent;
            // Adding the index staggers the moves over the ticks. With 40 racers, turn 285 is
            // round 7 of racer 5, and 7 + 5 = 12 brings a move; racer 6 had its own a round
            // earlier.
            if ((turn / _racers.size() + index) % kTicksPerMove == 0) {
                _racers[index]->SendMove();
                ++sent;
            }
        }
        PollAll();
        // A missing partner ends the run, or its unanswered messages would pass for relay losses.
        if (!std::ranges::all_of(_racers, [](const auto& racer) { return racer->PlayerCount() == 2; })) {
            throw std::runtime_error("a race was broken off");
        }
    }
    // Each message should reach the one partner once: 990 delays for 1000 sent make a share of
    // 0.01.
    return {_delays, 1 - static_cast<double>(_delays.size()) / static_cast<double>(sent),
            static_cast<double>(Traffic() - trafficBefore) / static_cast<double>(_racers.size())};
}

void RaceLoad::PollAll() {
    // The only pause in the loops of Run and Await, which would otherwise spin.
    std::this_thread::sleep_for(kPollInterval);
    for (const auto& racer : _racers) {
        racer->Poll();
    }
}

void RaceLoad::Await(bool (*ready)(const MatchClient&)) {
    const Moment limit = Now() + kPatience;
    while (!std::ranges::all_of(_racers, [&](const auto& racer) { return ready(*racer); })) {
        if (Now() > limit) {
            throw std::runtime_error("the races could not be set up");
        }
        PollAll();
    }
}

std::uint64_t RaceLoad::Traffic() const {
    std::uint64_t bytes = 0;
    for (const auto& racer : _racers) {
        bytes += racer->Traffic();
    }
    return bytes;
}

} // namespace strivane::bench
