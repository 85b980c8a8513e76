#include "relay_loads.h"

#include "platform/net/tcp_client.h"
#include "platform/services/multiplayer.h"
#include "wire/presence.h"

#include <algorithm>
#include <thread>

namespace strivane::bench {
namespace {

namespace match = wire::match;
namespace presence = wire::presence;

constexpr std::chrono::milliseconds kChallengeInterval{1};
/// Also the most by which the benchmark itself lengthens a race message's delay, when it has the processor.
constexpr std::chrono::microseconds kPollInterval{500};
constexpr std::chrono::milliseconds kLastMessagesWait{250};
constexpr std::size_t kTicksPerMove = 12;

/// Since the first call; small enough to travel as a float.
double Milliseconds() {
    static const Moment start = Now();
    return std::chrono::duration<double, std::milli>(Now() - start).count();
}

} // namespace

PresenceLoad::PresenceLoad(std::span<const LoginResult> players) : _players(players.first(players.size() / 2 * 2)) {
    for (std::size_t i = 0; i < _players.size(); ++i) {
        TcpClient& line = *_lines.emplace_back(std::make_unique<TcpClient>(presence::kLimits, kPatience));
        line.Connect(kLoopback, static_cast<std::uint16_t>(_players[i].PresencePort));
        const std::string friends = presence::JoinWords(std::span(&_players[i ^ 1].PlayerId, 1));
        line.Write(presence::Encode(presence::Login{.player = _players[i].PlayerId, .friends = friends}));
        line.Read(presence::ReadLoginAnswer);
    }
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

/// Stamps what it sends with the time, in the place of a number that a race would send.
class RaceLoad::Racer final : public MatchClient {
public:
    explicit Racer(std::vector<double>& delays) : _delays(delays) {}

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
        _racers[i]->JoinOrCreateRoom(players[i].PlayerId, {});
    }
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
        for (; Now() < end && start + static_cast<double>(turn) * turnLength <= Milliseconds(); ++turn) {
            const std::size_t index = turn % _racers.size();
            _racers[index]->SendState();
            ++sent;
            if ((turn / _racers.size() + index) % kTicksPerMove == 0) {
                _racers[index]->SendMove();
                ++sent;
            }
        }
        PollAll();
        if (!std::ranges::all_of(_racers, [](const auto& racer) { return racer->PlayerCount() == 2; })) {
            throw std::runtime_error("a race was broken off");
        }
    }
    return {_delays, 1 - static_cast<double>(_delays.size()) / static_cast<double>(sent),
            static_cast<double>(Traffic() - trafficBefore) / static_cast<double>(_racers.size())};
}

void RaceLoad::PollAll() {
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
