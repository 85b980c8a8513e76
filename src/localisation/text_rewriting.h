#pragma once

#include <span>
#include <string>
#include <string_view>

// What happens to a table's value on its way to the screen.

namespace strivane {

/// Puts the parameters in the places of {0}, {1} and so on; "{{" and "}}" are braces. A placeholder without a parameter
/// stays as it is, and what a parameter brings in is not looked at again.
std::string FillPlaceholders(std::string_view value, std::span<const std::string> parameters);

/// Turns written-out line breaks into real ones, and the symbols ^ & * @ into sprite tags.
std::string RewriteText(std::string text);
/// The same for Arabic that has been shaped and reversed, which also loses its question marks.
std::string RewriteReversedArabic(std::string text);

} // namespace strivane
