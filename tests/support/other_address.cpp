#include "support/other_address.h"

#include "support/faulty_proxy.h"
#include "wire/json.h"

#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <cerrno>

namespace strivane::test {

Descriptor ConnectFrom(const std::string& source, std::uint16_t port) {
    Descriptor line(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const sockaddr_in from = Loopback(0, source);
    const sockaddr_in to = Loopback(port);
    // Binding before connecting is what fixes the source address; its port is 0, so the system
    // picks one.
    if (line.Number() < 0 || bind(line.Number(), reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0 ||
        connect(line.Number(), reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) {
        // Replacing the descriptor closes the socket, which may change errno, so the cause is kept
        // and put back for the caller.
        const int error = errno;
        line = Descriptor();
        errno = error;
    }
    return line;
}

std::string ExchangeFrom(const std::string& source, std::uint16_t port, const std::string& bytes) {
    const Descriptor line = ConnectFrom(source, port);
    send(line.Number(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    // Ends the sending side alone: the server sees the end of the request, while the reply can
    // still be read.
    shutdown(line.Number(), SHUT_WR);
    std::string reply;
    std::array<char, 4096> chunk{};
    for (ssize_t count = 0; (count = recv(line.Number(), chunk.data(), chunk.size(), 0)) > 0;) {
        reply.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return reply;
}

std::variant<LoginResult, std::string> LogInFrom(const std::string& source, std::uint16_t port,
                                                 const std::string& customId, const std::string& forwardedFor) {
    const std::string body = ToJson(LoginRequest{.CustomId = customId, .CreateAccount = true});
    // Carries its own line end, so that leaving the header out leaves no blank line, which would
    // end the head too early.
    const std::string forwarded = forwardedFor.empty() ? "" : "X-Forwarded-For: " + forwardedFor + "\r\n";
    const std::string reply =
        ExchangeFrom(source, port,
                     fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\n{}Content-Length: {}\r\n\r\n{}",
                                 LoginRequest::kPath, forwarded, body.size(), body));
    const std::size_t head = reply.find("\r\n\r\n");
    const std::string_view answer = head == std::string::npos ? "" : std::string_view(reply).substr(head + 4);
    // The body counts as a login only if it parses and holds a ticket. Otherwise it is tried as an
    // error, and a reply without a head or a readable body gives "no answer".
    if (std::optional<LoginResult> login = FromJson<LoginResult>(answer); login && !login->Ticket.empty()) {
        return *login;
    }
    const std::optional<BackEndError> error = FromJson<BackEndError>(answer);
    return error ? error->Error : "no answer";
}

bool IsEndedByServer(const Descriptor& line) {
    pollfd ready{line.Number(), POLLIN, 0};
    char byte = 0;
    // A closed line polls as readable and then reads 0, or -1 after a reset. Unread data gives 1
    // and so counts as open; MSG_PEEK leaves that byte for a later read.
    return poll(&ready, 1, 0) == 1 && recv(line.Number(), &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
}

} // namespace strivane::test
