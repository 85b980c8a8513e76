/*
 * Puts FriBidi behind plain strings and vectors. JoinLetters changes letter shapes within a text;
 * Resolve gives each character a level, and VisualOrder turns the levels of one line into drawing
 * order. Text without right-to-left letters skips FriBidi's joining and level analysis.
 */
#include "platform/text/bidi.h"

#include <fribidi.h>

#include <algorithm>
#include <numeric>

namespace strivane::bidi {
namespace {

/// A text as FriBidi takes it.
struct Analysis {
    explicit Analysis(std::u32string_view text)
        : length(static_cast<FriBidiStrIndex>(text.size())), characters(text.begin(), text.end()), types(text.size()) {
        fribidi_get_bidi_types(characters.data(), length, types.data());
    }

    FriBidiStrIndex length;
    std::vector<FriBidiChar> characters;
    std::vector<FriBidiCharType> types;
};

} // namespace

void JoinLetters(std::u32string& text) {
    if (std::ranges::none_of(text, IsRightToLeftLetter)) {
        return;
    }
    Analysis analysis(text);
    // One odd level for the whole text makes it a single right-to-left run, so no change of level
    // can break a join.
    const std::vector<FriBidiLevel> levels(text.size(), 1);
    std::vector<FriBidiArabicProp> joins(text.size());
    fribidi_get_joining_types(analysis.characters.data(), analysis.length, joins.data());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An isolated name must not grow onto the word beside it.
        if (FRIBIDI_IS_ISOLATE(analysis.types[i])) {
            joins[i] = FRIBIDI_JOINING_TYPE_U;
        }
    }
    fribidi_join_arabic(analysis.types.data(), analysis.length, levels.data(), joins.data());
    fribidi_shape_arabic(FRIBIDI_FLAG_SHAPE_ARAB_PRES | FRIBIDI_FLAG_SHAPE_ARAB_LIGA, levels.data(), analysis.length,
                         joins.data(), analysis.characters.data());
    // The length still matches, because a ligature leaves a fill character: lam and alef become
    // one ligature and one kLigatureFill.
    std::ranges::copy(analysis.characters, text.begin());
}

bool IsRightToLeftLetter(char32_t character) {
    const FriBidiCharType type = fribidi_get_bidi_type(character);
    return type == FRIBIDI_TYPE_AL || type == FRIBIDI_TYPE_RTL;
}

char32_t Mirrored(char32_t character) {
    FriBidiChar mirrored = character;
    fribidi_get_mirror_char(character, &mirrored);
    return mirrored;
}

Paragraph Resolve(std::u32string_view text, bool forceRightToLeft) {
    Paragraph paragraph{.levels = std::vector<Level>(text.size())};
    // Without a right-to-left letter all levels stay 0 and the paragraph is left-to-right, even
    // with `forceRightToLeft`.
    if (std::ranges::none_of(text, IsRightToLeftLetter)) {
        return paragraph;
    }
    const Analysis analysis(text);
    std::vector<FriBidiBracketType> brackets(text.size());
    fribidi_get_bracket_types(analysis.characters.data(), analysis.length, analysis.types.data(), brackets.data());
    FriBidiParType direction = forceRightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_ON;
    // FriBidi returns the highest level plus one, or 0 on failure, and replaces `direction` with
    // the one it settled on.
    const bool resolved = fribidi_get_par_embedding_levels_ex(analysis.types.data(), brackets.data(), analysis.length,
                                                              &direction, paragraph.levels.data()) > 0;
    paragraph.rightToLeft = resolved && FRIBIDI_IS_RTL(direction);
    return paragraph;
}

std::vector<std::size_t> VisualOrder(std::span<const Level> levels) {
    std::vector<std::size_t> order(levels.size());
    std::iota(order.begin(), order.end(), 0);
    // Reverses runs from the deepest level down to 1. Levels 0 1 1 2 2 0 give 0 1 2 4 3 5 after
    // level 2, then 0 3 4 2 1 5 after level 1. Runs stay contiguous because each reversal stays
    // inside one.
    for (Level level = levels.empty() ? 0 : std::ranges::max(levels); level > 0; --level) {
        const auto inRun = [&](std::size_t position) { return levels[position] >= level; };
        for (auto end = order.begin(); end != order.end();) {
            const auto start = std::find_if(end, order.end(), inRun);
            end = std::find_if_not(start, order.end(), inRun);
            std::reverse(start, end);
        }
    }
    return order;
}

} // namespace strivane::bidi
