#pragma once

#include "platform/net/descriptor.h"
#include "wire/binary.h"

#include <mutex>
#include <stdexcept>

namespace strivane {

/// A connection could not be opened, has ended, or carried a broken frame.
class NetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One TCP connection, used once. One background thread calls Connect and then Read, which block; any thread may
/// call Write and Close, which never do. Failures are thrown as NetError.
class TcpClient {
public:
    /// Read gives up after `readLimit` without a byte.
    explicit TcpClient(wire::ReadLimits limits, std::chrono::milliseconds readLimit = Bell::kForever)
        : _limits(limits), _readLimit(readLimit) {}

    void Connect(const std::string& host, std::uint16_t port);

    /// Writes the bytes whole, never between those of another call. A peer that has let the system's buffer fill up
    /// counts as gone.
    void Write(std::string_view bytes);

    /// Waits for one whole message and returns what `parse(wire::BinaryReader&)` makes of it. `parse` runs again from
    /// the message's start whenever the bytes ran out.
    template <class Parse>
    auto Read(Parse parse) {
        while (true) {
            wire::BinaryReader reader(_received, _limits);
            auto message = parse(reader);
            if (Settle(reader)) {
                return message;
            }
        }
    }

    /// Ends the connection after what was written. Makes Connect and Read fail at once, now or later.
    void Close();

private:
    /// Takes a whole message out of the buffer, or waits for more bytes and returns false.
    bool Settle(const wire::BinaryReader& reader);
    void Await(int socket, Bell::For use, std::chrono::milliseconds limit) const;

    wire::ReadLimits _limits;
    std::chrono::milliseconds _readLimit;
    Bell _closed;
    /// Guards the socket's arrival and the writes to it.
    std::mutex _writeLock;
    Descriptor _socket;
    std::string _received;
};

} // namespace strivane
