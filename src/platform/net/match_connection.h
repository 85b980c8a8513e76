#pragma once

#include "platform/net/descriptor.h"
#include "wire/match.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

namespace strivane {

namespace wire::match {
class Host;
}

/// One connection to the match service, used once. A thread of its own keeps the line alive, so a long frame, such as
/// one that loads a scene, is not taken for a lost player. No call blocks, but the destructor waits a moment for the
/// server to confirm the goodbye.
class MatchConnection {
public:
    MatchConnection(std::string host, std::uint16_t port);
    ~MatchConnection();

    /// What is sent before the line is open waits for it.
    void Send(wire::match::Packet packet);
    /// The oldest message that has not been taken.
    std::optional<wire::match::ServerMessage> Receive();
    /// Says goodbye, after what was sent.
    void Close();

    /// Why the connection has ended, if it has. Messages may still be waiting.
    std::optional<wire::match::DisconnectCause> Ending() const;
    /// The bytes sent and received so far, with all headers.
    std::uint64_t Traffic() const { return _traffic; }

private:
    void Run(const std::string& host, std::uint16_t port);
    wire::match::DisconnectCause Converse(wire::match::Host& host);
    /// False for what the server must never send.
    bool Store(std::string_view bytes);
    void Flush(wire::match::Host& host);

    mutable std::mutex _lock;
    std::vector<wire::match::Packet> _outgoing;
    std::deque<wire::match::ServerMessage> _incoming;
    std::optional<wire::match::DisconnectCause> _ending;

    std::atomic<bool> _closing = false;
    std::atomic<std::uint64_t> _traffic = 0;
    Bell _work;
    Bell _abandoned;
    std::jthread _thread;
};

} // namespace strivane
