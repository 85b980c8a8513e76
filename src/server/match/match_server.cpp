#include "server/match/match_server.h"

#include <arpa/inet.h>

namespace strivane::server {
namespace {

using namespace wire::match;
using boost::system::error_code;
using SteadyClock = std::chrono::steady_clock;

constexpr std::size_t kMaxConnections = 2048;
/// How often resends and time-outs are looked at when no packet arrives.
constexpr std::chrono::milliseconds kTickInterval{25};
constexpr std::chrono::seconds kHelloLimit{10};
/// A race sends about fifteen messages a second.
constexpr double kMessagesPerSecond = 100;
constexpr double kMessageBurst = 500;

} // namespace

MatchServer::MatchServer(boost::asio::io_context& context, boost::asio::ip::address_v4 address, std::uint16_t port,
                         std::size_t perAddress, TicketCheck checkTicket, Rooms::Acquainted acquainted)
    : _host(Host::Listen({htonl(address.to_uint()), port}, kMaxConnections, perAddress)),
      _socket(context, _host.Socket()),
      _tick(context),
      _checkTicket(std::move(checkTicket)),
      _rooms([this](Peer peer, const Packet& packet) { _host.Send(peer, packet); }, std::move(acquainted)) {
    _listener.connected = [this](Peer peer) {
        // ENet can give a slot out again without having reported the end of its last connection.
        Forget(peer);
        _connections.emplace(peer, Connection{{kMessagesPerSecond, kMessageBurst}, SteadyClock::now() + kHelloLimit});
    };
    _listener.received = [this](Peer peer, std::string_view bytes) { OnReceived(peer, bytes); };
    _listener.disconnected = [this](Peer peer, DisconnectCause) { Forget(peer); };
    AwaitPackets();
    AwaitTick();
}

MatchServer::~MatchServer() {
    for (const auto& [peer, connection] : _connections) {
        _host.Drop(peer, DisconnectCause::ServerStopped);
    }
    _socket.release();
}

void MatchServer::AwaitPackets() {
    _socket.async_wait(boost::asio::posix::descriptor_base::wait_read, [this](error_code cancelled) {
        if (!cancelled) {
            _host.Service(_listener);
            AwaitPackets();
        }
    });
}

void MatchServer::AwaitTick() {
    _tick.expires_after(kTickInterval);
    _tick.async_wait([this](error_code cancelled) {
        if (cancelled) {
            return;
        }
        _host.Service(_listener);
        const auto now = SteadyClock::now();
        for (auto next = _connections.begin(); next != _connections.end();) {
            if (const auto& [peer, connection] = *next++; !connection.admitted && now > connection.helloDue) {
                Drop(peer, DisconnectCause::TicketRefused);
            }
        }
        AwaitTick();
    });
}

void MatchServer::OnReceived(Peer peer, std::string_view bytes) {
    const auto found = _connections.find(peer);
    if (found == _connections.end()) {
        return;
    }
    Connection& connection = found->second;
    std::optional<ClientMessage> message = connection.rate.Admit() ? DecodeClientMessage(bytes) : std::nullopt;

    if (message && !connection.admitted && std::holds_alternative<Hello>(*message)) {
        Greet(peer, std::get<Hello>(*message));
    } else if (!message || !connection.admitted || !_rooms.Handle(peer, std::move(*message))) {
        Drop(peer, DisconnectCause::BadMessage);
    }
}

void MatchServer::Greet(Peer peer, const Hello& hello) {
    std::optional<Player> player;
    try {
        player = _checkTicket(hello.ticket);
    } catch (const std::runtime_error&) {
        // The accounts could not be read. That costs this connection, not the server.
    }
    if (!player) {
        return Drop(peer, DisconnectCause::TicketRefused);
    }
    // An account has one seat: a restarted game must not be paired with what is left of its last run.
    if (const std::optional<Peer> earlier = _rooms.PeerOf(player->id)) {
        Drop(*earlier, DisconnectCause::Replaced);
    }
    _connections.at(peer).admitted = true;
    // The others are shown the account's own name, whatever the client calls itself.
    Hello named = hello;
    named.nickname = std::move(player->displayName);
    _rooms.Admit(peer, std::move(player->id), named);
}

void MatchServer::Drop(Peer peer, DisconnectCause cause) {
    _host.Drop(peer, cause);
    Forget(peer);
}

void MatchServer::Forget(Peer peer) {
    _rooms.Remove(peer);
    _connections.erase(peer);
}

} // namespace strivane::server
