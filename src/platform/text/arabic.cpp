#include "platform/text/arabic.h"

#include "platform/text/bidi.h"
#include "platform/text/marks.h"
#include "platform/text/rich_text.h"
#include "platform/text/utf8.h"

#include <algorithm>

namespace strivane {
namespace {

constexpr char32_t kIndicZero = U'٠';
constexpr std::u32string_view kBreakEscape = U"\\n\\r";

/// The short vowels, their doubled forms, shadda, sukun and the dagger alif.
bool IsDiacritic(char32_t character) {
    return (character >= 0x064B && character <= 0x0652) || character == 0x0670;
}

/// The length of the tag or literal text that `text` begins with; 0 when there is none.
std::size_t UntouchableLength(std::u32string_view text) {
    if (text.front() == marks::kLiteralStart) {
        return std::min(text.find(marks::kLiteralEnd), text.size());
    }
    return TagLength(text);
}

char32_t InChosenDigits(char32_t character, bool indic) {
    const char32_t from = indic ? U'0' : kIndicZero;
    const char32_t to = indic ? kIndicZero : U'0';
    return character >= from && character <= from + 9 ? character - from + to : character;
}

std::u32string WithOptions(std::u32string_view text, const ArabicOptions& options) {
    std::u32string result;
    while (!text.empty()) {
        std::size_t taken = 1;
        if (const std::size_t length = UntouchableLength(text); length > 0) {
            taken = length;
            result += text.substr(0, length);
        } else if (text.starts_with(kBreakEscape)) {
            taken = kBreakEscape.size();
            result.append(kBreakEscape.rbegin(), kBreakEscape.rend());
        } else if (options.showDiacritics || !IsDiacritic(text.front())) {
            result += InChosenDigits(text.front(), options.indicDigits);
        }
        text.remove_prefix(taken);
    }
    return result;
}

} // namespace

std::string ShapeArabic(std::string_view text, const ArabicOptions& options) {
    if (text.empty()) {
        return {};
    }
    // A parameter of the text may have been shaped already.
    std::u32string shaped = WithOptions(marks::InReadingOrder(DecodeUtf8(text)), options);
    bidi::JoinLetters(shaped);
    std::erase(shaped, bidi::kLigatureFill);
    std::ranges::reverse(shaped);
    return EncodeUtf8(marks::kTextEnd + shaped + marks::kTextStart);
}

} // namespace strivane
