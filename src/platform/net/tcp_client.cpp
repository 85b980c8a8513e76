#include "platform/net/tcp_client.h"

#include "platform/net/resolve.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <system_error>

namespace strivane {
namespace {

constexpr std::chrono::seconds kConnectLimit{10};

[[noreturn]] void Fail(int error) {
    throw NetError(std::generic_category().message(error));
}

} // namespace

void TcpClient::Connect(const std::string& host, std::uint16_t port) {
    const std::optional<std::uint32_t> address = ResolveHost(host, _closed);
    if (!address) {
        throw NetError("cannot resolve " + host);
    }

    Descriptor opened(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    const sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {*address}};
    if (opened.Number() < 0 ||
        (connect(opened.Number(), reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0 &&
         errno != EINPROGRESS)) {
        Fail(errno);
    }
    Await(opened.Number(), Bell::For::Writing, kConnectLimit);

    int error = 0;
    socklen_t size = sizeof error;
    getsockopt(opened.Number(), SOL_SOCKET, SO_ERROR, &error, &size);
    if (error != 0) {
        Fail(error);
    }
    const int on = 1;
    setsockopt(opened.Number(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

    const std::scoped_lock lock(_writeLock);
    _socket = std::move(opened);
}

void TcpClient::Write(std::string_view bytes) {
    const std::scoped_lock lock(_writeLock);
    if (_socket.Number() < 0) {
        Fail(ENOTCONN);
    }
    const ssize_t sent = send(_socket.Number(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent != std::ssize(bytes)) {
        const int error = sent < 0 ? errno : ENOBUFS;
        // Nothing may follow half a message.
        shutdown(_socket.Number(), SHUT_RDWR);
        Fail(error);
    }
}

void TcpClient::Close() {
    _closed.Ring();
    const std::scoped_lock lock(_writeLock);
    if (_socket.Number() >= 0) {
        shutdown(_socket.Number(), SHUT_RDWR);
    }
}

bool TcpClient::Settle(const wire::BinaryReader& reader) {
    if (reader.Status() == wire::ReadStatus::Ok) {
        _received.erase(0, reader.Consumed());
        return true;
    }
    if (reader.Status() == wire::ReadStatus::Malformed) {
        throw NetError("the server sent a broken message");
    }

    Await(_socket.Number(), Bell::For::Reading, _readLimit);
    std::array<char, 4096> chunk;
    const ssize_t count = recv(_socket.Number(), chunk.data(), chunk.size(), 0);
    if (count == 0) {
        throw NetError("the server closed the connection");
    }
    if (count > 0) {
        _received.append(chunk.data(), static_cast<std::size_t>(count));
    } else if (errno != EAGAIN && errno != EINTR) {
        Fail(errno);
    }
    return false;
}

void TcpClient::Await(int socket, Bell::For use, std::chrono::milliseconds limit) const {
    if (const Bell::Wait result = _closed.Await(socket, use, limit); result != Bell::Wait::Ready) {
        Fail(result == Bell::Wait::Rung ? ECANCELED : ETIMEDOUT);
    }
}

} // namespace strivane
