// What the match server reads from its players, and what its rooms make of it. The input is a stream of packets, each
// after a byte that names one of four peers and two that give its length, lowest first. A peer is let in by a greeting
// whose ticket is a player's id, and dropped for anything the server refuses, as the server does. Two players are
// friends when their ids begin alike. Everything that the rooms send must be a message that the game reads.

#include "server/match/rooms.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

using namespace strivane;
using namespace strivane::wire::match;

constexpr std::size_t kPeers = 4;

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void Check(server::Rooms::PeerId peer, const Packet& packet) {
    Require(peer < kPeers);
    const std::optional<ServerMessage> message = DecodeServerMessage(packet.bytes);
    Require(message.has_value());
    Require((packet.channel == Channel::Unreliable) == std::holds_alternative<State>(*message));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    server::Rooms rooms(
        Check, [](const std::string& player, const std::string& other) { return player.front() == other.front(); });
    std::array<bool, kPeers> admitted{};
    const auto drop = [&](server::Rooms::PeerId peer) {
        rooms.Remove(peer);
        admitted[peer] = false;
    };

    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (rest.size() >= 3) {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(rest[at]); };
        const server::Rooms::PeerId peer = byte(0) % kPeers;
        const std::size_t length = std::min<std::size_t>(byte(1) | byte(2) << 8, rest.size() - 3);
        const std::string_view bytes = rest.substr(3, length);
        rest.remove_prefix(3 + length);

        std::optional<ClientMessage> message = DecodeClientMessage(bytes);
        if (message && !admitted[peer] && std::holds_alternative<Hello>(*message)) {
            const Hello& hello = std::get<Hello>(*message);
            if (hello.ticket.empty()) {
                drop(peer);
                continue;
            }
            if (const auto earlier = rooms.PeerOf(hello.ticket)) {
                drop(*earlier);
            }
            admitted[peer] = true;
            rooms.Admit(peer, hello.ticket, hello);
        } else if (!message || !admitted[peer] || !rooms.Handle(peer, std::move(*message))) {
            drop(peer);
        }
    }
    return 0;
}
