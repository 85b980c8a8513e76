#pragma once

#include "server/address_census.h"
#include "server/presence/roster.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

namespace strivane::server {

/// The presence service's TCP port: it accepts lines, cuts their bytes into messages for the Roster, and drops those
/// that are silent, flood, or do not read. It runs on the context's one thread, and is destroyed after that stops.
class PresenceServer {
public:
    /// The connections that the port holds at once; one over that is closed as soon as it is accepted.
    static constexpr std::size_t kMaxLines = 8192;

    /// One address holds at most `perAddress` connections at once. Throws boost::system::system_error when the port
    /// cannot be had.
    PresenceServer(boost::asio::io_context& context, const boost::asio::ip::tcp::endpoint& endpoint,
                   PresenceAccounts& accounts, std::chrono::milliseconds silenceLimit, std::size_t perAddress);

    std::uint16_t Port() const { return _acceptor.local_endpoint().port(); }

    /// Follows a change in the back end's friend list of `playerId`.
    void SetFriend(const std::string& playerId, const std::string& friendId, bool listed) {
        _roster.SetFriend(playerId, friendId, listed);
    }

private:
    class Line;

    void Accept();

    boost::asio::ip::tcp::acceptor _acceptor;
    boost::asio::steady_timer _pause;
    std::chrono::milliseconds _silenceLimit;
    Roster _roster;
    std::size_t _lineCount = 0;
    AddressCensus _perAddress;
};

} // namespace strivane::server
