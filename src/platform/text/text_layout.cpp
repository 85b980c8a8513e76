/*
 * Sets a text in a box: it is measured once, wrapped at the wanted size, and wrapped again at
 * smaller sizes until it fits or the minimum is reached. The resulting block is then aligned in
 * the box, and its lines are placed from the top down. Measured values are in ems and become box
 * units when multiplied by the size.
 */
#include "platform/text/text_layout.h"

#include "platform/text/measured_text.h"

#include <algorithm>
#include <limits>

namespace strivane {
namespace {

// In ems. The same for every font, so that a label keeps its place when its language changes.
constexpr float kLineHeight = 1;
constexpr float kLineStep = 1.18F;
constexpr float kArabicLineStep = 1.42F;
constexpr float kBaselineBelowMiddle = 0.32F;
constexpr float kSpriteSide = 1.1F;

constexpr float kShrinkStep = 0.96F;
/// So that a text fits a box of its own measured size, whatever the rounding.
constexpr float kSlack = 0.05F;

/// The text wrapped at one size.
struct Block {
    std::vector<MeasuredText::Line> lines;
    float size = 0;
    float lineStep = 0;
    Vec2 extent;
    bool fits = true;
};

Block WrapAt(float size, const MeasuredText& text, const TextFormat& format, Vec2 box) {
    const auto limit = [](float side) { return side > 0 ? side + kSlack : std::numeric_limits<float>::infinity(); };
    // The limit is divided by the size because wrapping works in ems. Without wrapping it is
    // infinite, so lines end only at line feeds, but the width is still checked against the box
    // below.
    Block block{.lines = text.Wrap(limit(format.wrap ? box.x : 0) / size), .size = size};
    block.lineStep = (text.hasArabic ? kArabicLineStep : kLineStep) * format.lineSpacing * size;
    // The first line takes its height and the others a step: three lines at size 40 with a step of
    // 47.2 take 134.4. There is at least one line, so the subtraction cannot wrap round.
    block.extent = {0, kLineHeight * size + block.lineStep * static_cast<float>(block.lines.size() - 1)};
    for (const MeasuredText::Line& line : block.lines) {
        block.extent.x = std::max(block.extent.x, line.width * size);
        // A split word counts as not fitting even when the block is small enough, so shrinking
        // goes on until words stay whole.
        block.fits &= !line.splitsWord;
    }
    block.fits &= block.extent.x <= limit(box.x) && block.extent.y <= limit(box.y);
    return block;
}

Block WrapAndShrink(const MeasuredText& text, const TextFormat& format, Vec2 box) {
    Block block = WrapAt(format.size, text, format, box);
    while (!block.fits && format.minSize > 0 && block.size > format.minSize) {
        // Clamping makes the last try land exactly on the minimum, which ends the loop: from 40
        // with a minimum of 38 the sizes are 40, 38.4 and 38.
        block = WrapAt(std::max(format.minSize, block.size * kShrinkStep), text, format, box);
    }
    return block;
}

/// The part of the spare room that goes before the text: none, half or all.
template <class Align>
float LeadingShare(Align align) {
    // Relies on the order of the enumerators: 0, 1 and 2 become 0, 0.5 and 1.
    return static_cast<float>(align) / 2;
}

/// `pen` is the line's left end, halfway up.
void PlaceLine(TextLayout& layout, const MeasuredText::Line& line, Vec2 pen) {
    // Only this line's levels are ordered, so the positions count from `line.begin`, which is
    // added back below.
    const auto levels = std::span(line.paragraph->direction.levels).subspan(line.begin, line.end - line.begin);
    for (const std::size_t position : bidi::VisualOrder(levels)) {
        const MeasuredText::Item& item = line.paragraph->items[line.begin + position];
        if (item.style.sprite) {
            const Vec2 centre = pen + Vec2(kSpriteAdvance * layout.size / 2, 0);
            const Vec2 half(kSpriteSide * layout.size / 2);
            layout.sprites.push_back({*item.style.sprite, centre - half, centre + half});
        } else if (item.glyph.face != nullptr) {
            const Vec2 baseline = pen - Vec2(0, kBaselineBelowMiddle * layout.size);
            layout.glyphs.push_back({item.glyph.face, item.glyph.index, item.character, baseline, item.style.colour});
        }
        // Items that draw nothing move the pen too, which keeps the gaps of blanks.
        pen.x += item.advance * layout.size;
    }
}

} // namespace

TextLayout LayOutText(std::string_view text, const TextFormat& format, Vec2 box) {
    const MeasuredText measured(text, format);
    const Block block = WrapAndShrink(measured, format, box);
    TextLayout layout{.size = block.size,
                      .extent = block.extent,
                      .lineCount = static_cast<int>(block.lines.size()),
                      .overflows = !block.fits && !text.empty(),
                      .lacksGlyph = measured.lacksGlyph};

    // Negative where the text is larger than the box. For a side of 0 it is minus the extent,
    // which puts the text's left end, middle or right end on that edge.
    const Vec2 spare = box - block.extent;
    const float blockLeft = spare.x * LeadingShare(format.align);
    const bool flushRight = measured.runsFromRight && format.align == TextAlign::Left;
    const float lineShare = LeadingShare(flushRight ? TextAlign::Right : format.align);
    // y points up, so the first line lies highest. At size 40, one line in the middle of a box 100
    // high gets 100 - 30 - 20 = 50.
    float middle = box.y - spare.y * LeadingShare(format.verticalAlign) - kLineHeight * block.size / 2;
    for (const MeasuredText::Line& line : block.lines) {
        const float width = line.width * block.size;
        const float left = blockLeft + (block.extent.x - width) * lineShare;
        PlaceLine(layout, line, {left, middle});
        // Overwritten line by line, so the last line's end remains.
        layout.caret = {line.paragraph->direction.rightToLeft ? left : left + width, middle};
        middle -= block.lineStep;
    }
    return layout;
}

} // namespace strivane
