#pragma once

#include "server/address_census.h"
#include "server/http/exchange.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

namespace strivane::server {

/// The HTTP port: it reads requests within limits of size and time, and sends what the handler makes of them. It runs
/// on the context's one thread, and is destroyed after that stops.
class HttpServer {
public:
    /// The connections that the port holds at once; one over that is closed as soon as it is accepted.
    static constexpr std::size_t kMaxConnections = 1024;

    /// One address holds at most `perAddress` connections at once. With `behindProxy`, a client's address is the last
    /// one of its X-Forwarded-For header, and connections, which all come from the proxy, are not counted by address.
    /// Throws boost::system::system_error when the port cannot be had.
    HttpServer(boost::asio::io_context& context, const boost::asio::ip::tcp::endpoint& endpoint, bool behindProxy,
               std::size_t perAddress, Handler handler);

    std::uint16_t Port() const { return _acceptor.local_endpoint().port(); }

private:
    class Connection;

    void Accept();

    boost::asio::ip::tcp::acceptor _acceptor;
    boost::asio::steady_timer _pause;
    bool _behindProxy;
    Handler _handler;
    /// Each connection holds a copy, which counts them.
    std::shared_ptr<void> _census = std::make_shared<char>();
    AddressCensus _perAddress;
};

} // namespace strivane::server
