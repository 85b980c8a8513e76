/*
 * Relays a match's datagrams between one game and the server, dropping a share of them and
 * delivering the rest after a delay, while the HTTP traffic goes through a FaultyProxy on the same
 * address. One thread does the relaying and owns the queue. The test steers it through atomics, so
 * a change takes effect while datagrams are under way.
 */
#include "support/poor_line.h"

#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <deque>
#include <random>

namespace strivane::test {
namespace {

using std::chrono::steady_clock;

constexpr const char* kHost = "127.0.0.2";
constexpr int kPollMilliseconds = 2;

struct Datagram {
    steady_clock::time_point due;
    bool isFromGame;
    std::string bytes;
};

Descriptor DatagramSocket() {
    return Descriptor(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
}

} // namespace

PoorLine::PoorLine(const TestServer& server, Faults faults)
    : _delay(faults.delay),
      _lostShare(faults.lostShare),
      _web(server.Port(), kHost),
      _toGame(DatagramSocket()),
      _toServer(DatagramSocket()),
      _server(Loopback(server.MatchPort())) {
    // The same port number as the server's match service; both can be bound because the addresses
    // differ.
    const sockaddr_in address = Loopback(server.MatchPort(), kHost);
    if (bind(_toGame.Number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw std::system_error(errno, std::generic_category(), "the line's port");
    }
    _relay = std::jthread([this](const std::stop_token& stop) { Relay(stop); });
}

void PoorLine::Relay(const std::stop_token& stop) {
    // Seeded by default, so the sequence of draws is the same in each run.
    std::mt19937 chance;
    std::deque<Datagram> underWay;
    sockaddr_in game{};
    std::array<char, 2048> buffer;

    while (!stop.stop_requested()) {
        std::array<pollfd, 2> sockets{{{_toGame.Number(), POLLIN, 0}, {_toServer.Number(), POLLIN, 0}}};
        // The timeout limits how long a due datagram or a request to stop goes unnoticed when
        // nothing arrives.
        poll(sockets.data(), sockets.size(), kPollMilliseconds);
        for (const pollfd& socket : sockets) {
            const bool isFromGame = socket.fd == _toGame.Number();
            sockaddr_in sender{};
            socklen_t size = sizeof sender;
            // Both sockets are read whether or not poll reported them; they are non-blocking, so
            // an idle one just gives -1.
            const ssize_t count =
                recvfrom(socket.fd, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&sender), &size);
            if (count > 0 && std::bernoulli_distribution(_lostShare)(chance)) {
                ++_lost;
            } else if (count > 0) {
                // Answers go to wherever the game last spoke from, which is why a line serves a
                // single game.
                game = isFromGame ? sender : game;
                underWay.push_back(
                    {steady_clock::now() + _delay.load(), isFromGame, {buffer.data(), buffer.data() + count}});
            }
        }
        // Looks at the front alone, so order is kept even when the delay shrinks. If one datagram
        // is due at 100 ms and the next, sent after a change to no delay, at 10 ms, the second
        // still waits for the first. While held, the queue just grows.
        for (; !_held && !underWay.empty() && underWay.front().due <= steady_clock::now(); underWay.pop_front()) {
            const Datagram& next = underWay.front();
            // The game's datagrams leave by `_toServer`, so the server's answers return to that
            // socket. Those for the game leave by `_toGame`, and so come from the address that it
            // wrote to.
            sendto((next.isFromGame ? _toServer : _toGame).Number(), next.bytes.data(), next.bytes.size(), 0,
                   reinterpret_cast<const sockaddr*>(next.isFromGame ? &_server : &game), sizeof game);
        }
    }
}

} // namespace strivane::test
