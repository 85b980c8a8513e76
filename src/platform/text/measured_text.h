#pragma once

#include "platform/text/bidi.h"
#include "platform/text/font_face.h"
#include "platform/text/rich_text.h"
#include "platform/text/text_layout.h"

#include <vector>

namespace strivane {

/// A text with every character's glyph, direction and width settled. It is measured in ems, so one measuring serves
/// every size that shrinking tries.
struct MeasuredText {
    struct Item {
        char32_t character = 0;
        RichText::Style style;
        /// Without a face where nothing is drawn.
        FontChain::Glyph glyph;
        float advance = 0;
    };

    struct Paragraph {
        std::vector<Item> items;
        bidi::Paragraph direction;
    };

    /// A stretch of a paragraph, without the blanks at which it was wrapped.
    struct Line {
        const Paragraph* paragraph = nullptr;
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        bool splitsWord = false;
    };

    MeasuredText(std::string_view text, const TextFormat& format);

    /// At least one line for each paragraph. They refer to this text.
    std::vector<Line> Wrap(float width) const;

    std::vector<Paragraph> paragraphs;
    bool hasArabic = false;
    bool runsFromRight = false;
    bool lacksGlyph = false;
};

/// The room that an inline picture takes, in ems.
inline constexpr float kSpriteAdvance = 1.15F;

} // namespace strivane
