#pragma once

#include "platform/net/descriptor.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>

namespace strivane::test {

/// The far end of a TCP connection on loopback, played byte by byte by the test.
class ScriptedServer {
public:
    ScriptedServer() : _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        // Accepted sockets inherit the limit, so a test that has failed does not hang.
        const timeval limit{.tv_sec = 60};
        setsockopt(_listener.Number(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        EXPECT_EQ(bind(_listener.Number(), reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(_listener.Number(), SOMAXCONN);
        getsockname(_listener.Number(), reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }

    void Accept() { _client = Descriptor(accept(_listener.Number(), nullptr, nullptr)); }
    void HangUp() { _client = Descriptor(); }

    void Send(std::string_view bytes) const {
        EXPECT_EQ(send(_client.Number(), bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
    }

    /// Fewer bytes only when the client has closed the connection.
    std::string Read(std::size_t count) const {
        std::string bytes(count, '\0');
        const ssize_t got = recv(_client.Number(), bytes.data(), count, MSG_WAITALL);
        EXPECT_FALSE(got < 0 && errno == EAGAIN) << "the client sent nothing";
        bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
        return bytes;
    }

    void Expect(std::string_view bytes) const { EXPECT_EQ(Read(bytes.size()), bytes); }

    std::uint16_t port = 0;

private:
    Descriptor _listener;
    Descriptor _client;
};

} // namespace strivane::test
