/*
 * Carries messages between the game and the match service on a thread of its own. Send and Receive
 * touch only the two queues under _lock; the thread alone uses the Host. Run looks up the address,
 * dials and stays in Converse until the line ends, then publishes the cause. The _work bell wakes
 * Converse for new packets or closing, while _abandoned cuts the address lookup short.
 */
#include "platform/net/match_connection.h"

#include "platform/net/resolve.h"
#include "wire/match_host.h"

#include <system_error>

namespace strivane {
namespace {

using namespace wire::match;
using SteadyClock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kServiceInterval{25};
constexpr std::chrono::milliseconds kGoodbyeLimit{750};
/// With this many messages waiting the game has stalled, and state, which is soon stale, is shed.
constexpr std::size_t kShedStateAbove = 256;
constexpr std::size_t kMaxWaitingMessages = 8192;
constexpr Host::Peer kServer = 0;

} // namespace

MatchConnection::MatchConnection(std::string host, std::uint16_t port)
    : _thread([this, host = std::move(host), port] { Run(host, port); }) {}

MatchConnection::~MatchConnection() {
    // The thread is the last member, so it is joined first, while the queues and bells it uses
    // still exist.
    Close();
}

void MatchConnection::Send(Packet packet) {
    {
        const std::scoped_lock lock(_lock);
        _outgoing.push_back(std::move(packet));
    }
    _work.Ring();
}

std::optional<ServerMessage> MatchConnection::Receive() {
    const std::scoped_lock lock(_lock);
    std::optional<ServerMessage> message;
    if (!_incoming.empty()) {
        message = std::move(_incoming.front());
        _incoming.pop_front();
    }
    return message;
}

void MatchConnection::Close() {
    // Set before the bells ring, or the woken thread could find it false and go back to waiting.
    _closing = true;
    _abandoned.Ring();
    _work.Ring();
}

std::optional<DisconnectCause> MatchConnection::Ending() const {
    const std::scoped_lock lock(_lock);
    return _ending;
}

void MatchConnection::Run(const std::string& hostName, std::uint16_t port) {
    // Stands when the lookup fails or is cancelled, or when an exception ends the attempt.
    DisconnectCause cause = DisconnectCause::Unreachable;
    try {
        if (const auto address = ResolveHost(hostName, _abandoned)) {
            Host host = Host::Dial({*address, port});
            cause = Converse(host);
            host.Drop(kServer, DisconnectCause::ConnectionLost);
        }
    } catch (const std::system_error&) {
        // Without a socket the service is as unreachable as without an address.
    }
    const std::scoped_lock lock(_lock);
    _ending = cause;
}

DisconnectCause MatchConnection::Converse(Host& host) {
    bool open = false;
    std::optional<DisconnectCause> ending;
    std::optional<SteadyClock::time_point> giveUp;
    const Host::Listener listener{
        .connected = [&](Host::Peer) { open = true; },
        .received =
            [&](Host::Peer, std::string_view bytes) {
                if (!ending && !Store(bytes)) {
                    ending = DisconnectCause::BadMessage;
                }
            },
        .disconnected = [&](Host::Peer,
                            DisconnectCause cause) { ending = open ? cause : DisconnectCause::Unreachable; },
    };

    while (true) {
        // Reset before the queue and _closing are read: a ring that comes later then ends the wait
        // below at once.
        _work.Reset();
        // Read before Flush, so what was sent ahead of Close is already queued and leaves before
        // the goodbye.
        const bool closing = _closing;
        const bool wasOpen = open;
        if (open) {
            Flush(host);
        }
        if (closing && !giveUp) {
            host.Close(kServer);
            // A line that never opened has nobody to confirm the goodbye, so it gets a single
            // Service and no more.
            giveUp = SteadyClock::now() + (open ? kGoodbyeLimit : std::chrono::milliseconds(0));
        }
        host.Service(listener);
        _traffic = host.Traffic();
        if (ending || (giveUp && SteadyClock::now() >= *giveUp)) {
            return ending.value_or(DisconnectCause::ConnectionLost);
        }
        // When the line has just opened, the loop goes round without waiting, to flush what was
        // queued meanwhile.
        if (open == wasOpen) {
            _work.Await(host.Socket(), Bell::For::Reading, kServiceInterval);
        }
    }
}

bool MatchConnection::Store(std::string_view bytes) {
    // Decoded outside the lock, so the game is not held up by it.
    std::optional<ServerMessage> message = DecodeServerMessage(bytes);
    const std::scoped_lock lock(_lock);
    if (!message || _incoming.size() >= kMaxWaitingMessages) {
        return false;
    }
    // The 256th waiting message may still be a State; after that states are dropped, yet count as
    // accepted, while other kinds queue up to 8192.
    if (_incoming.size() < kShedStateAbove || !std::holds_alternative<State>(*message)) {
        _incoming.push_back(std::move(*message));
    }
    return true;
}

void MatchConnection::Flush(Host& host) {
    const std::scoped_lock lock(_lock);
    for (const Packet& packet : _outgoing) {
        host.Send(kServer, packet);
    }
    _outgoing.clear();
}

} // namespace strivane
