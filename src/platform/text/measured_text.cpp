/*
 * Turns a text into paragraphs of measured items, then breaks these into lines for a given width.
 * The constructor parses the tags, splits at line feeds, resolves directions and looks up glyphs;
 * Wrap then works from the stored advances alone and can be called again with other widths. Widths
 * and limits are in ems. The lines point into `paragraphs`, so they are void once that vector
 * changes or goes away.
 */
#include "platform/text/measured_text.h"

#include <algorithm>
#include <span>

namespace strivane {
namespace {

using Item = MeasuredText::Item;
using Line = MeasuredText::Line;
using Paragraph = MeasuredText::Paragraph;

/// Signs that never begin a line, even after a blank, as French sets them.
constexpr std::u32string_view kClinging = U"?!:;%»";

// Invisible characters keep a zero advance and no face. A blank keeps the advance of its glyph but
// loses the glyph itself, so it takes room and nothing is drawn.
Item Measure(char32_t character, const RichText::Style& style, FontChain& fonts) {
    Item item{character, style};
    if (style.sprite) {
        item.advance = kSpriteAdvance;
    } else if (!IsInvisible(character)) {
        const FontChain::Glyph glyph = fonts.Find(character);
        item.advance = glyph.face->Advance(glyph.index);
        item.glyph = character == U' ' ? FontChain::Glyph{} : glyph;
    }
    return item;
}

Paragraph MeasureParagraph(std::u32string_view text, std::span<const RichText::Style> styles, bool rightToLeft,
                           FontChain& fonts) {
    Paragraph paragraph{.direction = bidi::Resolve(text, rightToLeft)};
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool backwards = paragraph.direction.levels[i] % 2 != 0;
        const Item item = Measure(backwards ? bidi::Mirrored(text[i]) : text[i], styles[i], fonts);
        // Kerning needs two glyphs of one face, as their indices mean nothing in another. Blanks
        // have no face and so break the pair. The correction goes into the previous advance, which
        // moves this glyph's pen.
        if (i > 0 && !backwards && item.glyph.face != nullptr && item.glyph.face == paragraph.items.back().glyph.face) {
            Item& previous = paragraph.items.back();
            previous.advance += item.glyph.face->Kerning(previous.glyph.index, item.glyph.index);
        }
        paragraph.items.push_back(item);
    }
    return paragraph;
}

/// An amount keeps its currency picture on the same line, and a minus sign its number.
bool MayBeginLine(const std::vector<Item>& items, std::size_t at) {
    // `at` must be at least 1, since the item before it is read.
    const Item& item = items[at];
    if (item.character == U' ' || item.style.sprite || kClinging.find(item.character) != kClinging.npos) {
        return false;
    }
    const char32_t previous = items[at - 1].character;
    // After a hyphen a line may begin if the hyphen follows a character other than a blank:
    // "well-known" can part before the k, while "-5" stays whole.
    return previous == U' ' || (previous == U'-' && at >= 2 && items[at - 2].character != U' ');
}

/// Where the line after the one that starts at `begin` starts.
std::size_t FindLineEnd(const std::vector<Item>& items, std::size_t begin, float limit, bool& splitsWord) {
    // As long as this equals `begin`, no place to break has been found, and an overflow has to
    // split the word.
    std::size_t lastChance = begin;
    float width = 0;
    for (std::size_t at = begin; at < items.size(); ++at) {
        if (at > begin && MayBeginLine(items, at)) {
            lastChance = at;
        }
        const bool takesRoom = items[at].advance > 0 && items[at].character != U' ';
        // Blanks may hang over the limit. The test on `width` lets the first visible item through
        // however narrow the limit is, so the line takes in something and wrapping moves on. With
        // advances of 1 and a limit of 3, "aa bb" breaks before the first b, and "aaaa" is split
        // after three letters.
        if (takesRoom && width > 0 && width + items[at].advance > limit) {
            splitsWord = lastChance == begin;
            return splitsWord ? at : lastChance;
        }
        width += items[at].advance;
    }
    return items.size();
}

void WrapParagraph(const Paragraph& paragraph, float limit, std::vector<Line>& lines) {
    const std::vector<Item>& items = paragraph.items;
    std::size_t next = 0;
    // The body runs once even without items, so an empty paragraph still yields a line.
    do {
        Line line{.paragraph = &paragraph, .begin = next};
        line.end = next = FindLineEnd(items, line.begin, limit, line.splitsWord);
        // Blanks are trimmed where the text wraps on. Those at the paragraph's end stay and count
        // towards the width.
        while (next < items.size() && line.end > line.begin && items[line.end - 1].character == U' ') {
            --line.end;
        }
        for (std::size_t at = line.begin; at < line.end; ++at) {
            line.width += items[at].advance;
        }
        lines.push_back(line);
    } while (next < items.size());
}

} // namespace

MeasuredText::MeasuredText(std::string_view text, const TextFormat& format) {
    const RichText rich = ParseRichText(text, format.rich);
    const std::u32string_view characters = rich.characters;
    FontChain fonts(format.font);
    hasArabic = std::ranges::any_of(characters, bidi::IsRightToLeftLetter);

    // The `<=` gives an empty text one paragraph, and "a\n" a second, empty one.
    for (std::size_t begin = 0; begin <= characters.size();) {
        const std::size_t end = std::min(characters.find(U'\n', begin), characters.size());
        const Paragraph& paragraph = paragraphs.emplace_back(
            MeasureParagraph(characters.substr(begin, end - begin), std::span(rich.styles).subspan(begin),
                             format.rightToLeft || rich.shaped, fonts));
        runsFromRight |= paragraph.direction.rightToLeft;
        // Glyph index 0 is a font's sign for a missing character. The test for a face leaves out
        // blanks, pictures and invisible characters, whose index means nothing.
        lacksGlyph |= std::ranges::any_of(
            paragraph.items, [](const Item& item) { return item.glyph.face != nullptr && item.glyph.index == 0; });
        begin = end + 1;
    }
}

std::vector<Line> MeasuredText::Wrap(float width) const {
    std::vector<Line> lines;
    for (const Paragraph& paragraph : paragraphs) {
        WrapParagraph(paragraph, width, lines);
    }
    return lines;
}

} // namespace strivane
