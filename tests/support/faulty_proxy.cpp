/*
 * Stands in for an HTTP server on loopback, passing requests on or answering them itself with a
 * chosen fault. One thread accepts connections and gives each a thread of its own, which reads a
 * single request, picks the fault by searching the request's text, and then answers or relays. The
 * text and the fault are shared between the test and those threads, so both are used under the
 * mutex. Closing down starts at the listener: once it is shut down, the accept loop ends and the
 * threads are joined.
 */
#include "support/faulty_proxy.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>

#include <array>

namespace strivane::test {
namespace {

bool ReceiveMore(const Descriptor& socket, std::string& bytes) {
    std::array<char, 16384> buffer;
    const ssize_t count = recv(socket.Number(), buffer.data(), buffer.size(), 0);
    bytes.append(buffer.data(), static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    return count > 0;
}

void SendAll(const Descriptor& socket, std::string_view bytes) {
    // Without MSG_NOSIGNAL, writing to a peer that has already closed would raise SIGPIPE and end
    // the whole test process.
    send(socket.Number(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

// The head must be complete before the length is parsed. With no Content-Length, `length` is npos,
// which is greater than `headEnd`, so the blank line ends the request. With the head ending at 100
// and a length of 8, the request is whole from 112 bytes.
bool IsWhole(const std::string& request) {
    constexpr std::string_view kLength = "Content-Length: ";
    const std::size_t headEnd = request.find("\r\n\r\n");
    const std::size_t length = request.find(kLength);
    return headEnd != std::string::npos &&
           (length > headEnd || request.size() >= headEnd + 4 + std::stoul(request.substr(length + kLength.size())));
}

} // namespace

sockaddr_in Loopback(std::uint16_t port, const std::string& host) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {inet_addr(host.c_str())}};
}

FaultyProxy::FaultyProxy(std::uint16_t serverPort, std::string host)
    : _serverPort(serverPort), _host(std::move(host)), _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address = Loopback(0, _host);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // Port 0 lets the system choose, and getsockname then writes the chosen port back into the
    // same `address`.
    if (bind(_listener.Number(), generic, size) != 0 || listen(_listener.Number(), SOMAXCONN) != 0 ||
        getsockname(_listener.Number(), generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "the proxy's port");
    }
    _port = ntohs(address.sin_port);
    _acceptor = std::jthread([this] { Accept(); });
}

FaultyProxy::~FaultyProxy() {
    // Wakes the accept4 that the other thread is blocked in. `_acceptor` is the last member, so it
    // is joined before the mutex and the strings that its threads use are destroyed.
    shutdown(_listener.Number(), SHUT_RDWR);
}

std::string FaultyProxy::Url() const {
    return fmt::format("http://{}:{}", _host, _port);
}

void FaultyProxy::Spoil(std::string text, Fault fault) {
    const std::lock_guard lock(_mutex);
    _text = std::move(text);
    _fault = fault;
}

void FaultyProxy::Accept() {
    // Leaving the function joins these threads, so the proxy's destructor also waits for
    // connections still being served.
    std::vector<std::jthread> servers;
    for (int client; (client = accept4(_listener.Number(), nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        servers.emplace_back([this, client] { Serve(Descriptor(client)); });
    }
}

void FaultyProxy::Serve(const Descriptor& client) {
    std::string request;
    while (!IsWhole(request)) {
        if (!ReceiveMore(client, request)) {
            return;
        }
    }
    // Held just for the choice, so that a stalled or slow connection never keeps Spoil waiting.
    std::unique_lock lock(_mutex);
    const Fault fault = request.find(_text) != std::string::npos ? _fault : Fault::None;
    lock.unlock();

    if (fault == Fault::Stall) {
        // Promises 1000 bytes and sends 15. The read that follows blocks until the client sends
        // more or gives up, which keeps the connection open meanwhile.
        SendAll(client, "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\nthe first bytes");
        ReceiveMore(client, request);
    } else if (fault != Fault::None) {
        SendAll(client, fmt::format("HTTP/1.1 {} X\r\nConnection: close\r\nContent-Length: 8\r\n\r\nnonsense",
                                    fault == Fault::Refuse ? 503 : 200));
    } else {
        const Descriptor server(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        const sockaddr_in address = Loopback(_serverPort);
        if (connect(server.Number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            // Goes in right after the request line, ahead of the other headers. It asks the server
            // to close after its reply, and that close is what ends the relay loop below.
            SendAll(server, request.insert(request.find("\r\n"), "\r\nConnection: close"));
            for (std::string reply; ReceiveMore(server, reply); reply.clear()) {
                SendAll(client, reply);
            }
        }
    }
}

} // namespace strivane::test
