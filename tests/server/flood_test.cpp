#include "platform/net/tcp_client.h"
#include "support/match_fixture.h"
#include "support/other_address.h"
#include "wire/presence.h"

#include <enet/enet.h>
#include <fmt/core.h>
#include <sys/socket.h>

#include <atomic>
#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

namespace strivane::test {
namespace {

using namespace std::chrono_literals;
using namespace wire::match;
namespace presence = wire::presence;

constexpr const char* kFlooder = "127.0.0.2";
// What one address may hold on each port, as docs/server.md says, and how far past that the flood goes: a little, so
// that the test fits in the 1,024 descriptors of a normal session.
constexpr std::size_t kWebPerAddress = 128;
constexpr std::size_t kPresencePerAddress = 256;
constexpr std::size_t kMatchesPerAddress = 128;
constexpr std::size_t kPastTheLimit = 16;

/// Match connections from one address that never say hello, each holding a place until its hello is due: more than
/// the address may hold.
class MatchFlood {
public:
    MatchFlood(std::uint16_t port, std::size_t count) {
        if (enet_initialize() != 0) {
            throw std::runtime_error("ENet could not start");
        }
        ENetAddress from{};
        enet_address_set_host_ip(&from, kFlooder);
        _host = enet_host_create(&from, count, kChannelCount, 0, 0);
        if (_host == nullptr) {
            throw std::runtime_error(fmt::format("no ENet host for {} connections at {}", count, kFlooder));
        }
        ENetAddress to{.port = port};
        enet_address_set_host_ip(&to, "127.0.0.1");
        for (std::size_t i = 0; i < count; ++i) {
            if (enet_host_connect(_host, &to, kChannelCount, 0) == nullptr) {
                enet_host_destroy(_host);
                throw std::runtime_error(fmt::format("ENet could not begin connection {} of {}", i + 1, count));
            }
        }
        enet_host_flush(_host);
        _service = std::jthread([this](const std::stop_token& stop) {
            for (ENetEvent event; !stop.stop_requested();) {
                while (enet_host_service(_host, &event, 1) > 0) {
                    connected += event.type == ENET_EVENT_TYPE_CONNECT      ? 1
                                 : event.type == ENET_EVENT_TYPE_DISCONNECT ? -1
                                                                            : 0;
                }
            }
        });
    }
    MatchFlood(const MatchFlood&) = delete;
    MatchFlood& operator=(const MatchFlood&) = delete;
    ~MatchFlood() {
        _service = {};
        enet_host_destroy(_host);
    }

    std::atomic<int> connected = 0;

private:
    ENetHost* _host;
    std::jthread _service;
};

/// Connections from one address that begin a message and never end it: more than the address may hold.
std::vector<Descriptor> Lines(std::uint16_t port, std::size_t count) {
    std::vector<Descriptor> lines;
    for (std::size_t i = 0; i < count; ++i) {
        const int number = lines.emplace_back(ConnectFrom(kFlooder, port)).Number();
        if (number < 0) {
            throw std::system_error(errno, std::generic_category(),
                                    fmt::format("line {} of {} to port {}", i + 1, count, port));
        }
        // The server may have closed it already, as one over the limit.
        send(number, "\5", 1, MSG_NOSIGNAL);
    }
    return lines;
}

std::size_t StillOpen(const std::vector<Descriptor>& lines) {
    return std::ranges::count_if(lines, [](const Descriptor& line) { return !IsEndedByServer(line); });
}

TEST(Flood, OneAddressFillsNoPortAndPlayersFromAnotherLogInMeetAndRace) {
    const TestServer server;
    const std::vector<Descriptor> web = Lines(server.Port(), kWebPerAddress + kPastTheLimit);
    const std::vector<Descriptor> presenceLines = Lines(server.PresencePort(), kPresencePerAddress + kPastTheLimit);
    MatchFlood matches(server.MatchPort(), kMatchesPerAddress + kPastTheLimit);

    TestClient annsGame(server.Url());
    TestClient bobsGame(server.Url());
    annsGame.LogIn("anns-device", "Ann");
    bobsGame.LogIn("bobs-device", "Bob");

    TcpClient line(presence::kLimits, 30s);
    line.Connect("127.0.0.1", server.PresencePort());
    line.Write(presence::Encode(presence::Login{.player = annsGame.PlayerId(), .name = "Ann"}));
    EXPECT_GT(line.Read(presence::ReadLoginAnswer), 0);

    Phone ann(server, {annsGame.PlayerId(), annsGame.backEnd.Login().Ticket}, "Ann");
    Phone bob(server, {bobsGame.PlayerId(), bobsGame.backEnd.Login().Ticket}, "Bob");
    ASSERT_EQ(ann.Next(), "connected");
    ASSERT_EQ(bob.Next(), "connected");
    ann.JoinOrCreateRoom(ann.player.id, OpenRoom(kSubway));
    EXPECT_EQ(ann.Next(), "joined as 1 of 1");
    bob.JoinRandomRoom({kSubway});
    EXPECT_EQ(bob.Next(), "joined as 2 of 2");
    EXPECT_EQ(ann.Next(), "Bob entered");

    ann.Relay(Create{.serial = 1, .path = "Prefab/boy1"});
    bob.Relay(Create{.serial = 1, .path = "Prefab/girl1"});
    EXPECT_EQ(ann.Next(), "Bob creates Prefab/girl1");
    EXPECT_EQ(bob.Next(), "Ann creates Prefab/boy1");
    bob.CallRoom(RpcTarget::All, "RPC_StartTheGame");
    EXPECT_EQ(ann.Next(), "Bob calls RPC_StartTheGame");
    ann.Relay(State{.views = {{{1, 1, 0}, {Vector{0, 0, -30}}}}});
    EXPECT_TRUE(Eventually([&] { return bob.Poll(), !bob.lastState.views.empty(); }));

    // The flood holds no more than its address may, and keeps that while it lasts.
    EXPECT_TRUE(Eventually([&] { return StillOpen(web) == kWebPerAddress; })) << StillOpen(web);
    EXPECT_TRUE(Eventually([&] { return StillOpen(presenceLines) == kPresencePerAddress; }))
        << StillOpen(presenceLines);
    EXPECT_TRUE(Eventually([&] { return std::cmp_equal(matches.connected.load(), kMatchesPerAddress); }))
        << matches.connected;
}

} // namespace
} // namespace strivane::test
