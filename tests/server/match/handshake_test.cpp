/*
 * Checks that a client cannot slip an oversized message past the match server by sending it in the
 * datagram that completes the ENet handshake. The class builds and reads ENet's datagrams over a
 * plain UDP socket, because the message has to share a datagram with the final acknowledgement.
 * The calls go in order: one to connect and keep the server's verification, one to finish with a
 * chosen command, and one to wait for the disconnection and its cause. Two small builders supply
 * the commands: a whole message, and the first piece of a large one.
 */
#include "support/faulty_proxy.h"
#include "support/test_server.h"
#include "wire/match.h"

#include <enet/enet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>

#include <cstring>
#include <optional>

namespace strivane::test {
namespace {

using namespace std::chrono_literals;
using wire::match::kMaxMessageBytes;

constexpr std::uint32_t kThirtyTwoMebibytes = 32 << 20;
constexpr std::uint16_t kFragmentBytes = 1000;

/// A command that asks to be acknowledged.
constexpr enet_uint8 Acknowledged(ENetProtocolCommand command) {
    return static_cast<enet_uint8>(static_cast<unsigned>(command) |
                                   static_cast<unsigned>(ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE));
}

/// An ENet client written from the protocol alone, which sends each datagram once and never again: the end of its
/// handshake, the acknowledgement of the server's verification, comes in one datagram with its first message.
class HandshakeByHand {
public:
    // Binding to a chosen loopback address gives each client in the test its own source address.
    // Connecting the UDP socket fixes the other end, so send needs no address and only the
    // server's datagrams are received.
    HandshakeByHand(const std::string& ownAddress, std::uint16_t serverPort)
        : _socket(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
        const sockaddr_in own = Loopback(0, ownAddress);
        const sockaddr_in server = Loopback(serverPort);
        if (_socket.Number() < 0 || bind(_socket.Number(), reinterpret_cast<const sockaddr*>(&own), sizeof own) != 0 ||
            connect(_socket.Number(), reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
            throw std::system_error(errno, std::generic_category(), "a UDP socket at " + ownAddress);
        }
    }

    /// Asks to connect and waits for the server's verification; false if none comes.
    bool Begin() {
        // Written in network byte order, as ENet's wire format demands. Channel 0xFF marks a
        // command for the connection itself, and 0xFF in the session fields says that there is no
        // earlier session.
        const ENetProtocolConnect connect{
            .header = {Acknowledged(ENET_PROTOCOL_COMMAND_CONNECT), 0xFF, htons(1)},
            .outgoingPeerID = htons(0),
            .incomingSessionID = 0xFF,
            .outgoingSessionID = 0xFF,
            .mtu = htonl(ENET_HOST_DEFAULT_MTU),
            .windowSize = htonl(ENET_PROTOCOL_MAXIMUM_WINDOW_SIZE),
            .channelCount = htonl(wire::match::kChannelCount),
            .incomingBandwidth = 0,
            .outgoingBandwidth = 0,
            .packetThrottleInterval = htonl(ENET_PEER_PACKET_THROTTLE_INTERVAL),
            .packetThrottleAcceleration = htonl(ENET_PEER_PACKET_THROTTLE_ACCELERATION),
            .packetThrottleDeceleration = htonl(ENET_PEER_PACKET_THROTTLE_DECELERATION),
            .connectID = 0x5157'0001,
            .data = 0,
        };
        // The highest peer id stands for a client that the server has not yet given a place.
        SendDatagram(ENET_PROTOCOL_MAXIMUM_PEER_ID, Bytes(connect));
        // The request is not sent again, so this merely listens, in slices of 100 ms, until a
        // verification comes or five seconds are over.
        for (const auto limit = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < limit;) {
            const std::optional<std::string> datagram = Receive(100ms);
            if (!datagram) {
                continue;
            }
            ForEachCommand(*datagram, [&](const ENetProtocol& command, std::uint16_t sentTime) {
                if ((command.header.command & ENET_PROTOCOL_COMMAND_MASK) == ENET_PROTOCOL_COMMAND_VERIFY_CONNECT) {
                    _verify = command.verifyConnect;
                    _verifySentTime = sentTime;
                }
            });
            if (_verify) {
                return true;
            }
        }
        return false;
    }

    /// Acknowledges the verification, and in the same datagram sends the command with the bytes after it.
    template <class Command>
    void FinishWith(const Command& command, std::uint32_t carried) {
        // Needs a successful connect first, as it reads the stored verification. The sequence
        // number is copied as it came, still in network order, while the sent time was converted
        // on receipt and has to be converted back.
        ENetProtocolAcknowledge acknowledge{
            .header = {ENET_PROTOCOL_COMMAND_ACKNOWLEDGE, 0xFF, _verify->header.reliableSequenceNumber},
            .receivedReliableSequenceNumber = _verify->header.reliableSequenceNumber,
            .receivedSentTime = htons(_verifySentTime),
        };
        // The session goes into spare bits of the peer id field. ENet drops a datagram whose
        // session does not match the one it handed out.
        const std::uint16_t session = static_cast<std::uint16_t>(_verify->outgoingSessionID)
                                      << ENET_PROTOCOL_HEADER_SESSION_SHIFT;
        // The acknowledgement has to come first: ENet works through a datagram in order and takes
        // messages only from a peer that is already connected.
        SendDatagram(static_cast<std::uint16_t>(ntohs(_verify->outgoingPeerID) | session),
                     Bytes(acknowledge) + Bytes(command) + std::string(carried, 'x'));
    }

    /// The cause that the server's disconnection carries, once one comes; nothing if none comes in time.
    std::optional<std::uint32_t> Ending() {
        // Longer than the server waits for a silent peer, or for its hello.
        for (const auto limit = std::chrono::steady_clock::now() + 12s; std::chrono::steady_clock::now() < limit;) {
            std::optional<std::uint32_t> cause;
            if (const std::optional<std::string> datagram = Receive(100ms)) {
                ForEachCommand(*datagram, [&](const ENetProtocol& command, std::uint16_t) {
                    if ((command.header.command & ENET_PROTOCOL_COMMAND_MASK) == ENET_PROTOCOL_COMMAND_DISCONNECT) {
                        cause = ntohl(command.disconnect.data);
                    }
                });
            }
            if (cause) {
                return cause;
            }
        }
        return std::nullopt;
    }

private:
    template <class Command>
    static std::string Bytes(const Command& command) {
        // ENet declares its protocol structures packed, so their bytes in memory are exactly those
        // on the wire.
        return {reinterpret_cast<const char*>(&command), sizeof command};
    }

    void SendDatagram(std::uint16_t peer, const std::string& commands) const {
        // The flag says that a sent time follows the peer id. ENet needs that time to handle
        // commands that ask for an acknowledgement; its value does not matter here.
        ENetProtocolHeader header{.peerID = htons(peer | ENET_PROTOCOL_HEADER_FLAG_SENT_TIME), .sentTime = htons(1)};
        const std::string datagram = Bytes(header) + commands;
        if (send(_socket.Number(), datagram.data(), datagram.size(), 0) != std::ssize(datagram)) {
            throw std::system_error(errno, std::generic_category(), "sending a datagram");
        }
    }

    std::optional<std::string> Receive(std::chrono::milliseconds limit) const {
        pollfd ready{_socket.Number(), POLLIN, 0};
        if (poll(&ready, 1, static_cast<int>(limit.count())) != 1) {
            return std::nullopt;
        }
        // Room for the largest datagram that ENet sends, so none is cut off.
        std::string datagram(ENET_PROTOCOL_MAXIMUM_MTU, '\0');
        const ssize_t size = recv(_socket.Number(), datagram.data(), datagram.size(), 0);
        // An error or an empty datagram counts as nothing received. This can return before the
        // limit is up, so callers keep time by the clock and not by counting calls.
        if (size <= 0) {
            return std::nullopt;
        }
        datagram.resize(static_cast<std::size_t>(size));
        return datagram;
    }

    /// Calls `use(command, sentTime)` for each whole command in the datagram.
    template <class Use>
    static void ForEachCommand(const std::string& datagram, Use use) {
        // Without the flag the header is just the peer id, and the commands start where the sent
        // time would be.
        constexpr std::size_t kShortHeader = offsetof(ENetProtocolHeader, sentTime);
        if (datagram.size() < kShortHeader) {
            return;
        }
        ENetProtocolHeader header{};
        // Copies no more than there is; a time that is absent stays zero.
        std::memcpy(&header, datagram.data(), std::min(datagram.size(), sizeof header));
        const bool timed = (ntohs(header.peerID) & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0;
        for (std::size_t at = timed ? sizeof header : kShortHeader;
             at + sizeof(ENetProtocolCommandHeader) <= datagram.size();) {
            const enet_uint8 kind = static_cast<enet_uint8>(datagram[at]) & ENET_PROTOCOL_COMMAND_MASK;
            // An unknown kind has no known size, so the start of the next command cannot be found
            // and the walk ends there.
            const std::size_t size = kind < ENET_PROTOCOL_COMMAND_COUNT ? enet_protocol_command_size(kind) : 0;
            if (size == 0 || at + size > datagram.size()) {
                return;
            }
            ENetProtocol command{};
            // Copied into a zeroed union, since a command can begin at any offset and need not be
            // aligned for direct access.
            std::memcpy(&command, datagram.data() + at, size);
            use(command, ntohs(header.sentTime));
            at += size;
            // The data of a message follows its command and is not counted in the command's size.
            // Without this step the payload would be read as further commands.
            if (kind == ENET_PROTOCOL_COMMAND_SEND_RELIABLE) {
                at += ntohs(command.sendReliable.dataLength);
            } else if (kind == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE) {
                at += ntohs(command.sendUnreliable.dataLength);
            } else if (kind == ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED) {
                at += ntohs(command.sendUnsequenced.dataLength);
            } else if (kind == ENET_PROTOCOL_COMMAND_SEND_FRAGMENT ||
                       kind == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT) {
                at += ntohs(command.sendFragment.dataLength);
            }
        }
    }

    Descriptor _socket;
    // Empty until the server has answered the connect request.
    std::optional<ENetProtocolVerifyConnect> _verify;
    std::uint16_t _verifySentTime = 0;
};

// Sequence number 1 on channel 0, as the first reliable message of a new connection.
ENetProtocolSendReliable Whole(std::uint16_t bytes) {
    return {.header = {Acknowledged(ENET_PROTOCOL_COMMAND_SEND_RELIABLE), 0, htons(1)}, .dataLength = htons(bytes)};
}

// Rounds the number of pieces up: 33,554,432 bytes in pieces of 1000 make 33,555. Only the first
// piece is ever sent, so the server can judge the size by nothing but the announced total.
ENetProtocolSendFragment FirstFragment(std::uint32_t total) {
    return {.header = {Acknowledged(ENET_PROTOCOL_COMMAND_SEND_FRAGMENT), 0, htons(1)},
            .startSequenceNumber = htons(1),
            .dataLength = htons(kFragmentBytes),
            .fragmentCount = htonl((total + kFragmentBytes - 1) / kFragmentBytes),
            .fragmentNumber = 0,
            .totalLength = htonl(total),
            .fragmentOffset = 0};
}

TEST(MatchHandshake, AMessageAboveTheLimitInTheDatagramThatEndsTheHandshakeEndsItsConnectionAsABadOne) {
    const TestServer server;
    const auto bad = static_cast<std::uint32_t>(wire::match::DisconnectCause::BadMessage);

    HandshakeByHand whole("127.0.0.2", server.MatchPort());
    ASSERT_TRUE(whole.Begin());
    // One byte above the limit, all of it really sent, so the length in the command is true and
    // only its size is wrong.
    whole.FinishWith(Whole(kMaxMessageBytes + 1), kMaxMessageBytes + 1);
    EXPECT_EQ(whole.Ending(), bad) << "a whole message of " << kMaxMessageBytes + 1 << " bytes";

    HandshakeByHand pieces("127.0.0.3", server.MatchPort());
    ASSERT_TRUE(pieces.Begin());
    // Just 1000 bytes travel, far fewer than the total they announce. The connection must end
    // because of the announcement, without waiting for the rest.
    pieces.FinishWith(FirstFragment(kThirtyTwoMebibytes), kFragmentBytes);
    EXPECT_EQ(pieces.Ending(), bad) << "a first fragment that announces 32 MiB";

    // The port still serves others.
    HandshakeByHand next("127.0.0.4", server.MatchPort());
    EXPECT_TRUE(next.Begin());
}

} // namespace
} // namespace strivane::test
