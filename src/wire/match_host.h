#pragma once

#include "wire/match.h"

#include <functional>
#include <memory>

struct _ENetHost;

namespace strivane::wire::match {

/// An IPv4 address, in network byte order, and a port.
struct Endpoint {
    std::uint32_t address = 0;
    std::uint16_t port = 0;
};

/// One UDP socket with ENet on it, tuned alike at both ends of a match connection. Never blocks; for one thread at a
/// time.
class Host {
public:
    /// A connection's slot, below the host's capacity. It is given out again after the connection has ended.
    using Peer = std::size_t;

    struct Listener {
        std::function<void(Peer)> connected;
        std::function<void(Peer, std::string_view bytes)> received;
        std::function<void(Peer, DisconnectCause)> disconnected;
    };

    /// Accepts connections at the endpoint, where port 0 means any, at most `perAddress` of them from one address at
    /// once, those still opening included. One over either limit is not answered. Throws std::system_error, as does
    /// Dial.
    static Host Listen(Endpoint endpoint, std::size_t capacity, std::size_t perAddress);
    /// Starts to open one connection, which is peer 0.
    static Host Dial(Endpoint server);

    /// To wait on: it becomes readable when Service has work. Service is also due every few dozen milliseconds.
    int Socket() const;
    std::uint16_t Port() const;

    /// Takes in what has arrived, tells the listener, and sends what is due.
    void Service(const Listener& listener);
    /// Queues the packet for the next Service.
    void Send(Peer peer, const Packet& packet);
    /// Ends the connection once what was sent has arrived; `disconnected` follows.
    void Close(Peer peer);
    /// Ends the connection now, telling the other end once; the listener hears nothing more of it.
    void Drop(Peer peer, DisconnectCause cause);

    /// The bytes sent and received so far, with their IP and UDP headers.
    std::uint64_t Traffic() const;

private:
    struct Destroy {
        void operator()(_ENetHost* host) const;
    };

    Host(const Endpoint* endpoint, std::size_t capacity);

    std::unique_ptr<_ENetHost, Destroy> _host;
};

} // namespace strivane::wire::match
