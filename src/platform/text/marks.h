#pragma once

#include <string>
#include <string_view>

// The invisible characters by which a text carries its own reading instructions through string handling that knows
// nothing of them. For use inside this folder.

namespace strivane::marks {

/// The ends of a shaped text. Whichever comes first tells which way round the text between them stands. Unicode keeps
/// these two codes for a program's own use.
inline constexpr char32_t kTextStart = 0xFDD0;
inline constexpr char32_t kTextEnd = 0xFDD1;

/// The ends of a literal text: Unicode's first-strong isolate.
inline constexpr char32_t kLiteralStart = 0x2068;
inline constexpr char32_t kLiteralEnd = 0x2069;

/// The stand-in for a character that tags, placeholders or symbol replacement would act on; any other is itself.
char32_t Hide(char32_t character);
char32_t Reveal(char32_t character);

/// Turns the shaped stretches that stand backwards the right way round, and drops their marks.
std::u32string InReadingOrder(std::u32string_view text);

} // namespace strivane::marks
