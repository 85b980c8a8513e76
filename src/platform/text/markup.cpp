/*
 * Wraps outside text so that markup and neighbouring text leave it alone, and turns field text
 * back into what was typed. Both ways decode to code points, filter them one by one and encode
 * again.
 */
#include "platform/text/markup.h"

#include "platform/text/marks.h"
#include "platform/text/utf8.h"

namespace strivane {
namespace {

/// Unicode's embeddings, overrides and isolates, and our own marks: all would act beyond the text that holds them.
bool SteersDirection(char32_t character) {
    return (character >= 0x202A && character <= 0x202E) || (character >= 0x2066 && character <= 0x2069) ||
           character == marks::kTextStart || character == marks::kTextEnd;
}

bool IsControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0) || character == 0x2028 || character == 0x2029;
}

} // namespace

std::string LiteralText(std::string_view text) {
    std::u32string hidden;
    for (const char32_t character : DecodeUtf8(text)) {
        if (!SteersDirection(character)) {
            hidden += IsControl(character) ? U' ' : marks::Hide(character);
        }
    }
    // Text made up of nothing but direction characters comes out empty, not as a bare pair of
    // marks.
    return hidden.empty() ? "" : EncodeUtf8(marks::kLiteralStart + hidden + marks::kLiteralEnd);
}

std::string ReadableText(std::string_view text) {
    std::u32string readable;
    // The order is restored before the filter, which would drop the very marks that show which
    // stretches stand backwards.
    for (const char32_t character : marks::InReadingOrder(DecodeUtf8(text))) {
        if (!SteersDirection(character)) {
            readable += marks::Reveal(character);
        }
    }
    return EncodeUtf8(readable);
}

} // namespace strivane
