#pragma once

#include "platform/net/descriptor.h"

#include <cstdint>
#include <optional>
#include <string>

namespace strivane {

/// The host's IPv4 address, in network byte order. Blocks until the name is resolved, some seconds have passed or
/// `cancel` rings.
std::optional<std::uint32_t> ResolveHost(const std::string& host, const Bell& cancel);

} // namespace strivane
