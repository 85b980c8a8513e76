/*
 * Reads all the digits as one 32-bit number, then cuts it into bytes and divides each by 255.
 */
#include "platform/base/colour.h"

#include <charconv>
#include <cstdint>

namespace strivane {

std::optional<Colour> ParseHexColour(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "#12G456" ends early and is
    // refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    // Opaque by default: "#FF8000" becomes 0xFF8000FF.
    if (!hasAlpha) {
        bits = bits << 8 | 0xFF;
    }
    const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Colour{channel(24), channel(16), channel(8), channel(0)};
}

} // namespace strivane
