/*
 * Turns table values into displayable text by filling numbered placeholders, converting
 * spelled-out line breaks and swapping symbols for sprite tags. Arabic has its own variant that
 * works on text already reversed.
 */
#include "localisation/text_rewriting.h"

namespace strivane {
namespace {

/// The ways in which a table may spell a line break, in the order in which they are replaced.
constexpr std::string_view kLineBreaks[] = {
    R"(\\n\\r)", R"(\n\r)", R"(\\r\\n\n)", "\\r\\n\n", R"(\ n \ r)", R"(\r\n)",
};
// The spelling `\n\r` as it reads once its characters have been reversed.
constexpr std::string_view kReversedLineBreak = R"(r\n\)";

constexpr std::pair<std::string_view, std::string_view> kSymbols[] = {
    {" = # ", "=#"}, {"^", "<sprite=2>"}, {"&", "<sprite=3>"}, {"*", "<sprite=1>"}, {"@", "<sprite=0>"},
};

// The search resumes after the inserted text, so a replacement is not scanned again. `from` must
// not be empty.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

void ReplaceSymbols(std::string& text) {
    for (const auto& [symbol, tag] : kSymbols) {
        ReplaceAll(text, symbol, tag);
    }
}

} // namespace

// With "3" and "5", "{0} of {1}" gives "3 of 5", while "{2}" has no parameter and stays as
// written. Doubled braces become single ones, so "{{0}}" gives "{0}". Inserted parameters are not
// searched for placeholders.
std::string FillPlaceholders(std::string_view value, std::span<const std::string> parameters) {
    std::string text;
    while (!value.empty()) {
        const bool isPlaceholder = value.size() >= 3 && value[0] == '{' && value[2] == '}' && value[1] >= '0' &&
                                   value[1] - '0' < std::ssize(parameters);
        if (isPlaceholder) {
            text += parameters[value[1] - '0'];
            value.remove_prefix(3);
        } else {
            text += value.front();
            value.remove_prefix(value.starts_with("{{") || value.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

std::string RewriteText(std::string text) {
    // Order matters: a spelled-out `\r\n` followed by a real newline must match as a whole, or it
    // would become two breaks.
    for (const std::string_view spelling : kLineBreaks) {
        ReplaceAll(text, spelling, "\n");
    }
    ReplaceSymbols(text);
    return text;
}

std::string RewriteReversedArabic(std::string text) {
    ReplaceAll(text, kReversedLineBreak, "\n");
    // Tags go in after the reversal, which would otherwise turn them back to front.
    ReplaceSymbols(text);
    ReplaceAll(text, "؟", "");
    ReplaceAll(text, "?", "");
    return text;
}

} // namespace strivane
