#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Numbers from text, whatever the locale. The whole text must be the number, and it must fit the type.

namespace strivane {

std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
/// Finite values only.
std::optional<double> ParseDouble(std::string_view text);

} // namespace strivane
