/*
 * Speaks the match protocol straight over ENet and turns what the server says into short texts
 * that a test can compare. Nothing runs in the background: Service is what takes in events, and it
 * runs while the constructor or Next is waiting. It queues messages in `_heard` and notes the end
 * of the connection in `_ending`, and Next hands these out one at a time.
 */
#include "support/raw_match_peer.h"

#include "support/eventually.h"

#include <arpa/inet.h>
#include <enet/enet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace strivane::test {
namespace {

using namespace wire::match;

// ENet gives up a peer that leaves reliable data unacknowledged for somewhere between these two
// times. Both lie below the limit in Next, which can therefore report the end.
constexpr enet_uint32 kShortestSilenceMs = 5000;
constexpr enet_uint32 kLongestSilenceMs = 7000;

// std::visit needs an overload for each kind of message, so a kind added to ServerMessage does not
// compile until it has a text here.
std::string Describe(const ServerMessage& message) {
    struct Text {
        std::string operator()(const Welcome&) const { return "welcome"; }
        std::string operator()(const Joined& joined) const { return "joined " + joined.room; }
        std::string operator()(const JoinFailed& failed) const {
            return fmt::format("failed {}", NameOf(failed.error));
        }
        std::string operator()(const PlayerEntered& entered) const { return entered.player.nickname + " entered"; }
        std::string operator()(const PlayerLeft&) const { return "left"; }
        std::string operator()(const Call& call) const { return "calls " + call.name; }
        std::string operator()(const Create& create) const { return "creates " + create.path; }
        std::string operator()(const State&) const { return "state"; }
        std::string operator()(const Access& access) const {
            return fmt::format("access {} {}", access.open ? "open" : "closed", access.visible ? "visible" : "hidden");
        }
    };
    return std::visit(Text{}, message);
}

} // namespace

void RawMatchPeer::Destroy::operator()(ENetHost* host) const {
    enet_host_destroy(host);
}

RawMatchPeer::RawMatchPeer(const std::string& ownAddress, std::uint16_t serverPort) {
    // A static, so ENet is initialised once per process however many peers a test makes.
    [[maybe_unused]] static const int initialised = enet_initialize();
    // Zeroed, so the port is 0 and the system picks a free one. ENet keeps the host in network
    // byte order, as inet_pton writes it, but the port in the machine's own order.
    ENetAddress own{};
    inet_pton(AF_INET, ownAddress.c_str(), &own.host);
    _host.reset(enet_host_create(&own, 1, kChannelCount, 0, 0));
    if (!_host) {
        throw std::runtime_error("no ENet host at " + ownAddress);
    }
    ENetAddress server{};
    inet_pton(AF_INET, "127.0.0.1", &server.host);
    server.port = serverPort;
    // This only begins the handshake. It completes inside Service, whose connect event sets
    // `_connected`.
    _peer = enet_host_connect(_host.get(), &server, kChannelCount, 0);
    // As the game's client does, so that a stalled line is given up as soon.
    enet_peer_timeout(_peer, 0, kShortestSilenceMs, kLongestSilenceMs);
    EXPECT_TRUE(Eventually([&] {
        Service(1);
        return _connected;
    }));
}

RawMatchPeer::~RawMatchPeer() {
    // Tells the server at once, without waiting for an acknowledgement. It is skipped if the line
    // never opened or has already ended. The host is destroyed after this body, so the peer is
    // still valid here.
    if (_connected && !_ending) {
        enet_peer_disconnect_now(_peer, 0);
    }
}

void RawMatchPeer::Greet(const std::string& ticket, const std::string& nickname) {
    Send(Hello{ticket, "v1", nickname});
    EXPECT_EQ(Next(), "welcome");
}

void RawMatchPeer::Send(const ClientMessage& message) {
    const Packet packet = ToServer(message);
    SendBytes(packet.bytes, packet.channel);
}

void RawMatchPeer::SendBytes(const std::string& bytes, Channel channel) {
    const enet_uint32 flags = channel == Channel::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
    // ENet owns the packet once it has accepted it; after a refusal it is still ours to destroy.
    if (enet_peer_send(_peer, static_cast<enet_uint8>(channel), packet) != 0) {
        enet_packet_destroy(packet);
        ADD_FAILURE() << "ENet did not take " << bytes.size() << " bytes";
    }
    // Sends now. Otherwise the bytes would wait in ENet's queue until the next call of Service.
    enet_host_flush(_host.get());
}

std::string RawMatchPeer::Next() {
    // Long enough for ENet to give up a silent line, so that a stalled one ends too.
    constexpr auto kLimit = std::chrono::seconds(15);
    const auto limit = std::chrono::steady_clock::now() + kLimit;
    while (_heard.empty() && !_ending && std::chrono::steady_clock::now() < limit) {
        Service(1);
    }
    // Messages come before the ending, so whatever arrived ahead of a disconnection is still
    // reported. Once the queue is empty, each further call gives "ended" without waiting.
    if (!_heard.empty()) {
        std::string heard = std::move(_heard.front());
        _heard.erase(_heard.begin());
        return heard;
    }
    return _ending ? fmt::format("ended {}", NameOf(DisconnectCause{*_ending})) : "nothing";
}

std::string RawMatchPeer::NextAnswer() {
    // Each skipped message starts a fresh wait in Next, so the time limit applies to silence and
    // not to the whole search.
    for (;;) {
        std::string heard = Next();
        if (heard.starts_with("joined") || heard.starts_with("failed") || heard.starts_with("ended") ||
            heard == "nothing") {
            return heard;
        }
    }
}

void RawMatchPeer::Service(int milliseconds) {
    ENetEvent event;
    // Waits for the first event at most, then takes those already queued without waiting again.
    for (int found = enet_host_service(_host.get(), &event, static_cast<enet_uint32>(milliseconds)); found > 0;
         found = enet_host_check_events(_host.get(), &event)) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            _connected = true;
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            // A view into the packet, so it must be decoded and described before the packet is
            // destroyed.
            const std::string_view bytes(reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength);
            const std::optional<ServerMessage> message = DecodeServerMessage(bytes);
            _heard.push_back(message ? Describe(*message) : "garbled");
            enet_packet_destroy(event.packet);
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            // An optional, so that a cause of 0 still counts as ended.
            _ending = event.data;
        }
    }
}

} // namespace strivane::test
