/*
 * Converts between UTF-8 bytes and code points. The character functions decode first and work on
 * whole code points, so they never cut through a byte sequence, though a letter and its combining
 * accent can be parted.
 */
#include "platform/text/utf8.h"

#include <algorithm>
#include <array>

namespace strivane {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// By the number of bytes that follow the first: the smallest character that needs them, and the first byte's prefix.
constexpr std::array<char32_t, 4> kSmallest{0, 0x80, 0x800, 0x10000};
constexpr std::array<unsigned, 4> kPrefix{0x00, 0xC0, 0xE0, 0xF0};

// Surrogates and codes above U+10FFFF are not characters, in either direction.
bool IsCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

// Takes at least one byte, so decoding ends. `text` must not be empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto first = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (first < 0x80) {
        return first;
    }
    if (first < 0xC0 || first >= 0xF8) {
        return kReplacement;
    }
    const std::size_t following = first >= 0xF0 ? 3 : (first >= 0xE0 ? 2 : 1);
    // The prefix is subtracted to leave the first byte's payload. C3 A9 gives 3, then 3 * 64 +
    // 0x29 = 0xE9.
    char32_t code = first - kPrefix[following];
    for (std::size_t taken = 0; taken < following; ++taken) {
        // The byte that does not fit stays in `text` and is read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return kReplacement;
        }
        code = (code << 6) | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Rejects overlong forms: C0 80 would decode to 0, which needs no second byte.
    return code >= kSmallest[following] && IsCharacter(code) ? code : kReplacement;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    // A character takes at least one byte, so this is enough room.
    characters.reserve(text.size());
    while (!text.empty()) {
        characters += TakeCharacter(text);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const char32_t code = IsCharacter(character) ? character : kReplacement;
        // The last entry not above the code gives the number of following bytes: 0xE9 lies between
        // 0x80 and 0x800, so one follows.
        auto following = std::ranges::upper_bound(kSmallest, code) - kSmallest.begin() - 1;
        text += static_cast<char>(kPrefix[following] | (code >> (6 * following)));
        while (following-- > 0) {
            text += static_cast<char>(0x80 | ((code >> (6 * following)) & 0x3F));
        }
    }
    return text;
}

std::size_t CountCharacters(std::string_view text) {
    return DecodeUtf8(text).size();
}

std::string FirstCharacters(std::string_view text, std::size_t count) {
    return EncodeUtf8(DecodeUtf8(text).substr(0, count));
}

std::string ReverseCharacters(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    std::ranges::reverse(characters);
    return EncodeUtf8(characters);
}

} // namespace strivane
