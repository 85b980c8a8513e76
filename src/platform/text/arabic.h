#pragma once

#include <string>
#include <string_view>

namespace strivane {

struct ArabicOptions {
    bool showDiacritics = false;
    /// Arabic-Indic digits in place of Western ones.
    bool indicDigits = false;
};

/// Joins the Arabic letters and turns the text round, last character first, as a left-to-right field takes it;
/// ReverseCharacters makes that the form for a right-to-left field. An invisible mark at either end tells the layout
/// which way round the text is, so both forms read and wrap correctly in any field, also with other text added before
/// or after. The escape backslash-n-backslash-r keeps its order here, and is therefore backwards once reversed. The
/// options leave tags and LiteralText alone. Empty text stays empty.
std::string ShapeArabic(std::string_view text, const ArabicOptions& options = {});

} // namespace strivane
