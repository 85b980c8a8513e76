#pragma once

#include <string>
#include <string_view>

// Rich text knows the tags <sprite=N> (an inline picture) and <color=#RRGGBB> ... </color>. Anything else between angle
// brackets is shown as written.

namespace strivane {

/// Wraps text from outside, such as a player's name, so that it shows exactly as written wherever it is put: alone in
/// a field, or as a parameter of a translated sentence. Its punctuation is hidden from tags, placeholders and symbol
/// replacement, and its direction is its own and does not disturb the sentence. For showing only: never store or send
/// it.
std::string LiteralText(std::string_view text);

/// What a reader would type for a field's text: in reading order, with the wrapping of LiteralText and ShapeArabic
/// undone. Tags stay, and so do the joined forms of Arabic letters.
std::string ReadableText(std::string_view text);

} // namespace strivane
