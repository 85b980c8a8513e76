#include "platform/text/marks.h"

#include <algorithm>

namespace strivane::marks {
namespace {

constexpr std::u32string_view kActive = U"<>{}\\^&*@=#.?؟";
/// In the private use area.
constexpr char32_t kFirstStandIn = 0xE000;

} // namespace

char32_t Hide(char32_t character) {
    const std::size_t index = kActive.find(character);
    return index == kActive.npos ? character : kFirstStandIn + static_cast<char32_t>(index);
}

char32_t Reveal(char32_t character) {
    const bool standsIn = character >= kFirstStandIn && character - kFirstStandIn < kActive.size();
    return standsIn ? kActive[character - kFirstStandIn] : character;
}

std::u32string InReadingOrder(std::u32string_view text) {
    std::u32string ordered;
    bool inside = false;
    std::size_t stretchStart = 0;
    for (const char32_t character : text) {
        if (character != kTextStart && character != kTextEnd) {
            ordered += character;
            continue;
        }
        // A stretch closed by the start mark was opened by the end mark, so it stands backwards:
        // end, c, b, a, start gives abc.
        if (inside && character == kTextStart) {
            std::reverse(ordered.begin() + static_cast<std::ptrdiff_t>(stretchStart), ordered.end());
        }
        inside = !inside;
        stretchStart = ordered.size();
    }
    return ordered;
}

} // namespace strivane::marks
