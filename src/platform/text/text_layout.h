#pragma once

#include "platform/base/colour.h"
#include "platform/base/math.h"
#include "platform/text/font.h"
#include "wire/describe.h"

#include <optional>
#include <string_view>
#include <vector>

namespace strivane {

class FontFace;

enum class TextAlign { Left, Centre, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };
STRIVANE_ENUM(TextAlign, Left, Centre, Right)
STRIVANE_ENUM(TextVerticalAlign, Top, Middle, Bottom)

/// How a text is set. Lengths are in the units of the box.
struct TextFormat {
    Font font;
    float size = 40;
    /// A text that does not fit is shrunk, down to this size. 0 never shrinks.
    float minSize = 0;
    TextAlign align = TextAlign::Centre;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    /// Off: tags are shown as written.
    bool rich = true;
    /// On: every paragraph with Arabic in it runs from the right. Off: a paragraph's first letter decides.
    /// Numbers and Latin words read left to right either way.
    bool rightToLeft = false;
    /// A factor on the distance between lines.
    float lineSpacing = 1;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

struct PlacedGlyph {
    /// Lives as long as the cached assets of Resources.
    const FontFace* face = nullptr;
    unsigned index = 0;
    /// The character as drawn: joined and mirrored.
    char32_t character = 0;
    /// The pen, on the baseline.
    Vec2 position;
    /// From a colour tag.
    std::optional<Colour> colour;
};

/// The square that an inline picture fills.
struct PlacedSprite {
    int index = 0;
    Vec2 min;
    Vec2 max;
};

/// A text set in a box. Positions are from the box's lower left corner, y up.
struct TextLayout {
    /// Line by line, each from left to right. Blanks have no glyph.
    std::vector<PlacedGlyph> glyphs;
    std::vector<PlacedSprite> sprites;
    /// The size after shrinking.
    float size = 0;
    /// The width and height that the lines take.
    Vec2 extent;
    int lineCount = 0;
    /// Where typing would go on: the end of the last line, halfway up.
    Vec2 caret;
    /// Even at its smallest the text leaves the box, or a word had to be split.
    bool overflows = false;
    /// No font has one of the characters; a box is drawn for it.
    bool lacksGlyph = false;
};

/// Wraps, then shrinks, then aligns. A side of the box that is 0 sets no limit, and the text is aligned on that edge:
/// use it to measure. Left-aligned right-to-left lines stand flush right in a block that starts at the left edge.
/// Costs some microseconds a character, so keep the result until the text, the format or the box changes.
TextLayout LayOutText(std::string_view text, const TextFormat& format, Vec2 box);

} // namespace strivane
