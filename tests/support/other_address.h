#pragma once

#include "platform/net/descriptor.h"
#include "wire/backend.h"

#include <cstdint>
#include <string>
#include <variant>

namespace strivane::test {

// A server on 127.0.0.1 takes a connection that is bound to another loopback address, such as 127.0.0.2, for one from
// another client. These speak from such an address.

/// A TCP connection to the port on 127.0.0.1, open once the system has it; -1 if it could not be made, with errno
/// saying why.
Descriptor ConnectFrom(const std::string& source, std::uint16_t port);

/// Sends the bytes, ends the sending side, and gives all that comes back until the server closes the connection.
std::string ExchangeFrom(const std::string& source, std::uint16_t port, const std::string& bytes);

/// A login at the HTTP port, making the account if need be, with an X-Forwarded-For header unless `forwardedFor` is
/// empty. The error's word when it is refused.
std::variant<LoginResult, std::string> LogInFrom(const std::string& source, std::uint16_t port,
                                                 const std::string& customId, const std::string& forwardedFor = "");

/// Whether the server has ended the connection; false while it is open and quiet.
bool IsEndedByServer(const Descriptor& line);

} // namespace strivane::test
