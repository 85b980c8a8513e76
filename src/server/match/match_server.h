#pragma once

#include "server/match/rooms.h"
#include "server/rate_limit.h"
#include "wire/match_host.h"

#include <boost/asio/ip/address_v4.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/steady_timer.hpp>

namespace strivane::server {

/// The match service's UDP port: it checks each connection's ticket, hands its messages to the Rooms, and drops those
/// that never say hello, flood, or send what no client would. It runs on the context's one thread, and is destroyed
/// after that stops; its clients are told then.
class MatchServer {
public:
    struct Player {
        std::string id;
        /// As the others are shown it.
        std::string displayName;
    };
    /// The player whose ticket it is, if it is valid.
    using TicketCheck = std::function<std::optional<Player>(const std::string& ticket)>;

    /// One address holds at most `perAddress` connections at once. Throws std::system_error when the port cannot be
    /// had.
    MatchServer(boost::asio::io_context& context, boost::asio::ip::address_v4 address, std::uint16_t port,
                std::size_t perAddress, TicketCheck checkTicket, Rooms::Acquainted acquainted);
    ~MatchServer();

    std::uint16_t Port() const { return _host.Port(); }

private:
    using Peer = wire::match::Host::Peer;

    struct Connection {
        RateLimit rate;
        std::chrono::steady_clock::time_point helloDue;
        bool admitted = false;
    };

    void AwaitPackets();
    void AwaitTick();
    void OnReceived(Peer peer, std::string_view bytes);
    void Greet(Peer peer, const wire::match::Hello& hello);
    void Drop(Peer peer, wire::match::DisconnectCause cause);
    void Forget(Peer peer);

    wire::match::Host _host;
    wire::match::Host::Listener _listener;
    /// Only watches the host's socket.
    boost::asio::posix::stream_descriptor _socket;
    boost::asio::steady_timer _tick;
    TicketCheck _checkTicket;
    Rooms _rooms;
    std::map<Peer, Connection> _connections;
};

} // namespace strivane::server
