#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Unicode's rules for joining letters and for mixing directions. For use inside this folder.

namespace strivane::bidi {

/// How deeply a character is nested in changes of direction. Odd runs right to left.
using Level = std::int8_t;

/// What is left in the place of a letter that went into a ligature.
inline constexpr char32_t kLigatureFill = 0xFEFF;

/// Gives each Arabic letter the form that its neighbours call for, keeping the length. Joined text stays as it is.
void JoinLetters(std::u32string& text);

bool IsRightToLeftLetter(char32_t character);
/// The character as it is drawn in a right-to-left run: brackets face the other way.
char32_t Mirrored(char32_t character);

struct Paragraph {
    bool rightToLeft = false;
    std::vector<Level> levels;
};

/// Without `forceRightToLeft` the first letter gives the paragraph its direction.
Paragraph Resolve(std::u32string_view text, bool forceRightToLeft);

/// The positions in one line, in the order in which they stand from left to right.
std::vector<std::size_t> VisualOrder(std::span<const Level> levels);

} // namespace strivane::bidi
