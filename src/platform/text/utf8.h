#pragma once

#include <string>
#include <string_view>

namespace strivane {

/// Never fails: whatever is not well-formed UTF-8 reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

/// The number of characters (code points).
std::size_t CountCharacters(std::string_view text);
/// The text cut to at most `count` characters.
std::string FirstCharacters(std::string_view text, std::size_t count);
/// The characters in reverse order; none is split.
std::string ReverseCharacters(std::string_view text);

} // namespace strivane
