#include "wire/match_host.h"

#include <enet/enet.h>
#include <fcntl.h>

#include <cstddef>
#include <cstring>
#include <system_error>

namespace strivane::wire::match {
namespace {

constexpr enet_uint32 kPingIntervalMs = 1000;
/// A peer that acknowledges nothing is given up between these two times, sooner on a quick line.
constexpr enet_uint32 kShortestTimeoutMs = 5000;
constexpr enet_uint32 kLongestTimeoutMs = 7000;
/// What one peer may have waiting here, out of order or in pieces.
constexpr std::size_t kMaxWaitingBytes = 64 * 1024;
constexpr int kListenerBufferBytes = 4 * 1024 * 1024;
constexpr std::uint64_t kIpAndUdpHeaderBytes = 28;

void LimitSilence(ENetPeer* peer) {
    enet_peer_timeout(peer, 0, kShortestTimeoutMs, kLongestTimeoutMs);
}

/// Only for a peer that is connected: the handshake fails if the throttle changes during it.
void Tune(ENetPeer* peer) {
    LimitSilence(peer);
    enet_peer_ping_interval(peer, kPingIntervalMs);
    // ENet sheds unreliable packets when the round trip wavers. The stream is too thin to be the cause.
    peer->packetThrottleDeceleration = 0;
}

DisconnectCause CauseOf(enet_uint32 data) {
    const DisconnectCause cause{data};
    return NameOf(cause).empty() ? DisconnectCause::ConnectionLost : cause;
}

/// The length of the message that a command carries or begins, and the bytes of it that follow the command.
std::pair<std::size_t, std::size_t> MessageLength(const ENetProtocol& command) {
    const auto whole = [](enet_uint16 length) {
        return std::pair<std::size_t, std::size_t>(ENET_NET_TO_HOST_16(length), ENET_NET_TO_HOST_16(length));
    };
    switch (command.header.command & ENET_PROTOCOL_COMMAND_MASK) {
    case ENET_PROTOCOL_COMMAND_SEND_RELIABLE:
        return whole(command.sendReliable.dataLength);
    case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE:
        return whole(command.sendUnreliable.dataLength);
    case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED:
        return whole(command.sendUnsequenced.dataLength);
    case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
    case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT:
        return {ENET_NET_TO_HOST_32(command.sendFragment.totalLength),
                ENET_NET_TO_HOST_16(command.sendFragment.dataLength)};
    default:
        return {0, 0};
    }
}

/// The peer that sent the datagram just received, by the same tests as ENet's own, if ENet reads its messages: one
/// that is connected, or one that is still in the handshake, whose datagram may carry the acknowledgement that
/// connects it together with messages. Else null.
ENetPeer* SenderOf(ENetHost* host, enet_uint16 peerField) {
    const enet_uint16 id = peerField & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
    if (id >= host->peerCount) {
        return nullptr;
    }
    ENetPeer* peer = &host->peers[id];
    const auto session =
        static_cast<enet_uint8>((peerField & ENET_PROTOCOL_HEADER_SESSION_MASK) >> ENET_PROTOCOL_HEADER_SESSION_SHIFT);
    const bool connected = peer->state == ENET_PEER_STATE_CONNECTED ||
                           peer->state == ENET_PEER_STATE_DISCONNECT_LATER ||
                           peer->state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT;
    const bool fromIt =
        host->receivedAddress.host == peer->address.host && host->receivedAddress.port == peer->address.port;
    const bool sameSession =
        peer->outgoingPeerID >= ENET_PROTOCOL_MAXIMUM_PEER_ID || session == peer->incomingSessionID;
    return connected && fromIt && sameSession ? peer : nullptr;
}

/// ENet refuses a message above the host's limit without acknowledging it, so that the sender resends it for ever and
/// nothing after it on that channel is delivered. Seen here first, such a message ends its connection as a bad one,
/// whether it comes whole or in pieces, and also in the datagram that ends the handshake; the listener hears of that
/// as of any other end.
int EndOversizedSenders(ENetHost* host, ENetEvent* event) {
    const enet_uint8* const data = host->receivedData;
    const std::size_t length = host->receivedDataLength;
    constexpr std::size_t kShortHeader = offsetof(ENetProtocolHeader, sentTime);
    if (event == nullptr || length < kShortHeader || host->checksum != nullptr) {
        return 0;
    }
    ENetProtocolHeader header{};
    std::memcpy(&header, data, kShortHeader);
    const enet_uint16 peerField = ENET_NET_TO_HOST_16(header.peerID);
    ENetPeer* const peer = SenderOf(host, peerField);
    // A compressed datagram is dropped by ENet, as no compressor is set.
    if (peer == nullptr || (peerField & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) != 0) {
        return 0;
    }
    std::size_t at = (peerField & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0 ? sizeof(ENetProtocolHeader) : kShortHeader;
    while (at + sizeof(ENetProtocolCommandHeader) <= length) {
        const enet_uint8 kind = data[at] & ENET_PROTOCOL_COMMAND_MASK;
        const std::size_t size = kind < ENET_PROTOCOL_COMMAND_COUNT ? enet_protocol_command_size(kind) : 0;
        if (size == 0 || at + size > length) {
            break;
        }
        ENetProtocol command{};
        std::memcpy(&command, data + at, size);
        const auto [message, carried] = MessageLength(command);
        if (message > host->maximumPacketSize) {
            // The listener never heard of one still in the handshake, and so hears nothing of its end, as from ENet.
            const bool heard = peer->state != ENET_PEER_STATE_ACKNOWLEDGING_CONNECT;
            enet_peer_disconnect_now(peer, static_cast<enet_uint32>(DisconnectCause::BadMessage));
            *event = {.type = heard ? ENET_EVENT_TYPE_DISCONNECT : ENET_EVENT_TYPE_NONE,
                      .peer = heard ? peer : nullptr,
                      .data = static_cast<enet_uint32>(DisconnectCause::BadMessage)};
            return 1;
        }
        at += size + carried;
    }
    return 0;
}

} // namespace

void Host::Destroy::operator()(ENetHost* host) const {
    enet_host_destroy(host);
}

Host::Host(const Endpoint* endpoint, std::size_t capacity) {
    [[maybe_unused]] static const int initialised = enet_initialize();
    const ENetAddress address = endpoint != nullptr ? ENetAddress{endpoint->address, endpoint->port} : ENetAddress{};
    _host.reset(enet_host_create(endpoint != nullptr ? &address : nullptr, capacity, kChannelCount, 0, 0));
    if (!_host) {
        throw std::system_error(errno, std::generic_category());
    }
    fcntl(Socket(), F_SETFD, FD_CLOEXEC);
    _host->maximumPacketSize = kMaxMessageBytes;
    _host->maximumWaitingData = kMaxWaitingBytes;
    _host->intercept = EndOversizedSenders;
}

Host Host::Listen(Endpoint endpoint, std::size_t capacity, std::size_t perAddress) {
    Host host(&endpoint, capacity);
    host._host->duplicatePeers = perAddress;
    enet_socket_set_option(host.Socket(), ENET_SOCKOPT_RCVBUF, kListenerBufferBytes);
    return host;
}

Host Host::Dial(Endpoint server) {
    Host host(nullptr, 1);
    const ENetAddress address{server.address, server.port};
    ENetPeer* peer = enet_host_connect(host._host.get(), &address, kChannelCount, 0);
    if (peer == nullptr) {
        throw std::system_error(std::make_error_code(std::errc::not_enough_memory));
    }
    LimitSilence(peer);
    return host;
}

int Host::Socket() const {
    return _host->socket;
}

std::uint16_t Host::Port() const {
    return _host->address.port;
}

void Host::Service(const Listener& listener) {
    // Each service walks over all peers, so there is one to a batch; the batch's other events are queued by it.
    ENetEvent event;
    for (int found = enet_host_service(_host.get(), &event, 0); found > 0;
         found = enet_host_check_events(_host.get(), &event)) {
        const auto peer = static_cast<Peer>(event.peer - _host->peers);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            Tune(event.peer);
            listener.connected(peer);
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            const std::unique_ptr<ENetPacket, void (*)(ENetPacket*)> packet(event.packet, enet_packet_destroy);
            listener.received(peer, {reinterpret_cast<const char*>(packet->data), packet->dataLength});
        } else {
            listener.disconnected(peer, CauseOf(event.data));
        }
    }
    enet_host_flush(_host.get());
}

void Host::Send(Peer peer, const Packet& packet) {
    const enet_uint32 flags = packet.channel == Channel::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
    ENetPacket* copy = enet_packet_create(packet.bytes.data(), packet.bytes.size(), flags);
    if (copy != nullptr && enet_peer_send(&_host->peers[peer], static_cast<enet_uint8>(packet.channel), copy) != 0) {
        enet_packet_destroy(copy);
    }
}

void Host::Close(Peer peer) {
    enet_peer_disconnect_later(&_host->peers[peer], 0);
}

void Host::Drop(Peer peer, DisconnectCause cause) {
    enet_peer_disconnect_now(&_host->peers[peer], static_cast<enet_uint32>(cause));
}

std::uint64_t Host::Traffic() const {
    const std::uint64_t packets = std::uint64_t{_host->totalSentPackets} + _host->totalReceivedPackets;
    return packets * kIpAndUdpHeaderBytes + _host->totalSentData + _host->totalReceivedData;
}

} // namespace strivane::wire::match
