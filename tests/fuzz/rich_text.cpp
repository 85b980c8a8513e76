// Rich text as the fields read it, with and without its tags, and a player's name wrapped to show as written: the
// wrapped name must never turn into a picture or a colour, whatever it holds.

#include "platform/text/rich_text.h"

#include "platform/text/arabic.h"
#include "platform/text/markup.h"

#include <cstdint>
#include <cstdlib>

namespace {

using strivane::RichText;

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void CheckShape(const RichText& rich) {
    Require(rich.characters.size() == rich.styles.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace strivane;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckShape(ParseRichText(text, true));
    CheckShape(ParseRichText(text, false));
    CheckShape(ParseRichText(ShapeArabic(text, {.indicDigits = size % 2 == 1}), true));

    const RichText literal = ParseRichText(LiteralText(text), true);
    CheckShape(literal);
    for (const RichText::Style& style : literal.styles) {
        Require(!style.sprite && !style.colour);
    }
    ReadableText(text);
    return 0;
}
