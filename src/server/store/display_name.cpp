#include "server/store/display_name.h"

#include "wire/backend.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <span>
#include <utility>

namespace strivane::server {
namespace {

constexpr int kMinDisplayName = 3;

using Range = std::pair<char32_t, char32_t>;

/// Control and format characters of every script, line and paragraph separators, what is ignored when drawn (joiners,
/// variation selectors, fillers, tags) and the blank braille pattern, which is drawn as nothing. In order.
constexpr std::array kHidden = std::to_array<Range>({
    {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x0600, 0x0605},
    {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},
    {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x200B, 0x200F},   {0x2028, 0x202E},
    {0x2060, 0x206F},   {0x2800, 0x2800},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F},
    {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
});

/// Every kind of space.
constexpr std::array kSpaces = std::to_array<Range>({
    {0x0020, 0x0020},
    {0x00A0, 0x00A0},
    {0x1680, 0x1680},
    {0x2000, 0x200A},
    {0x202F, 0x202F},
    {0x205F, 0x205F},
    {0x3000, 0x3000},
});

bool IsIn(std::span<const Range> ranges, char32_t c) {
    const auto after = std::ranges::upper_bound(ranges, c, {}, &Range::first);
    return after != ranges.begin() && c <= std::prev(after)->second;
}

/// The next character and its bytes, taken off the front of `text`; nothing where the bytes are not UTF-8.
std::optional<char32_t> TakeCharacter(std::string_view& text, std::string_view& bytes) {
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || length > text.size()) {
        bytes = text.substr(0, 1);
        text.remove_prefix(1);
        return std::nullopt;
    }
    constexpr std::array<char32_t, 5> kLeadMask{0, 0x7F, 0x1F, 0x0F, 0x07};
    constexpr std::array<char32_t, 5> kLeast{0, 0, 0x80, 0x800, 0x10000};
    char32_t c = lead & kLeadMask[length];
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) {
            bytes = text.substr(0, 1);
            text.remove_prefix(1);
            return std::nullopt;
        }
        c = (c << 6) | (next & 0x3F);
    }
    bytes = text.substr(0, length);
    text.remove_prefix(length);
    const bool isSurrogate = c >= 0xD800 && c <= 0xDFFF;
    return c < kLeast[length] || c > 0x10FFFF || isSurrogate ? std::nullopt : std::optional(c);
}

} // namespace

bool IsFitName(std::string_view name) {
    int characters = 0;
    bool allSpaces = true;
    for (std::string_view bytes; !name.empty(); ++characters) {
        const std::optional<char32_t> c = TakeCharacter(name, bytes);
        if (!c || IsIn(kHidden, *c)) {
            return false;
        }
        allSpaces = allSpaces && IsIn(kSpaces, *c);
    }
    return characters >= kMinDisplayName && characters <= kMaxDisplayName && !allSpaces;
}

std::string ShownName(std::string_view stored) {
    std::string shown;
    for (std::string_view bytes; !stored.empty();) {
        if (const std::optional<char32_t> c = TakeCharacter(stored, bytes); c && !IsIn(kHidden, *c)) {
            shown += bytes;
        }
    }
    return shown;
}

} // namespace strivane::server
