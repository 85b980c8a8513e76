#pragma once

#include "platform/base/colour.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace strivane {

/// A field's text in reading order, with its tags taken out and its Arabic letters joined.
struct RichText {
    struct Style {
        std::optional<Colour> colour;
        /// Set where the character only keeps the place of an inline picture.
        std::optional<int> sprite;
    };

    std::u32string characters;
    /// One for each character.
    std::vector<Style> styles;
    /// Some of the text came from ShapeArabic, and so is a sentence that runs from the right.
    bool shaped = false;
};

RichText ParseRichText(std::string_view text, bool readTags);

/// The length of the tag that `text` begins with; 0 when there is none.
std::size_t TagLength(std::u32string_view text);

} // namespace strivane
