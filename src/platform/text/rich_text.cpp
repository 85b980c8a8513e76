/*
 * Splits a field's text into plain characters and a style for each of them. The text is first put
 * in reading order, then read from the front: a tag changes the colour or leaves a placeholder for
 * a picture, and anything else is copied with the current colour. Letters are joined last, when no
 * tag stands between them any more.
 */
#include "platform/text/rich_text.h"

#include "platform/text/bidi.h"
#include "platform/text/marks.h"
#include "platform/text/utf8.h"

#include <charconv>

namespace strivane {
namespace {

constexpr char32_t kObjectReplacement = 0xFFFC;
// Counts both brackets. A `>` further away than this does not close a tag.
constexpr std::size_t kLongestTag = 20;
constexpr std::string_view kSpriteTag = "sprite=";
constexpr std::string_view kColourTag = "color=";
constexpr std::string_view kColourEndTag = "/color";

/// A tag with neither a sprite nor a colour ends a colour.
struct Tag {
    std::size_t length = 0;
    RichText::Style style;
};

// The whole of `digits` must be a number: "", "3x", "-1" and a value too large for an int all give
// nothing.
std::optional<int> ParseSpriteIndex(std::string_view digits) {
    int index = 0;
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, index);
    return result.ec == std::errc() && result.ptr == end && index >= 0 ? std::optional(index) : std::nullopt;
}

std::optional<Tag> ReadTag(std::u32string_view text) {
    const std::size_t close = text.starts_with(U'<') ? text.substr(0, kLongestTag).find(U'>') : text.npos;
    if (close == text.npos) {
        return std::nullopt;
    }
    const std::string body = EncodeUtf8(text.substr(1, close - 1));
    Tag tag{.length = close + 1};
    if (body.starts_with(kSpriteTag)) {
        tag.style.sprite = ParseSpriteIndex(body.substr(kSpriteTag.size()));
    } else if (body.starts_with(kColourTag)) {
        tag.style.colour = ParseHexColour(body.substr(kColourTag.size()));
    }
    // A known name with an unreadable value is no tag, so it stays visible as written. For
    // "<color=#FF0000>", `close` is 14 and the length 15.
    return tag.style.sprite || tag.style.colour || body == kColourEndTag ? std::optional(tag) : std::nullopt;
}

} // namespace

RichText ParseRichText(std::string_view text, bool readTags) {
    const std::u32string decoded = DecodeUtf8(text);
    const std::u32string ordered = marks::InReadingOrder(decoded);
    // Putting the text in order drops the marks, so a shorter result means that there were some.
    RichText rich{.shaped = ordered.size() != decoded.size()};
    // The stack of open colours. Its bottom entry, no colour, is never popped, so `back()` is
    // valid and a surplus end tag just vanishes.
    std::vector<std::optional<Colour>> colours{std::nullopt};

    for (std::u32string_view rest = ordered; !rest.empty();) {
        const std::optional<Tag> tag = readTags ? ReadTag(rest) : std::nullopt;
        if (!tag) {
            rich.characters += rest.front() == U'\t' ? U' ' : marks::Reveal(rest.front());
            rich.styles.push_back({.colour = colours.back()});
        } else if (tag->style.sprite) {
            rich.characters += kObjectReplacement;
            rich.styles.push_back(tag->style);
        } else if (tag->style.colour) {
            colours.push_back(tag->style.colour);
        } else if (colours.size() > 1) {
            colours.pop_back();
        }
        rest.remove_prefix(tag ? tag->length : 1);
    }
    bidi::JoinLetters(rich.characters);
    return rich;
}

std::size_t TagLength(std::u32string_view text) {
    return ReadTag(text).value_or(Tag{}).length;
}

} // namespace strivane
