#pragma once

#include <string>
#include <string_view>

namespace strivane {

class DataNode;

/// A typeface by the name of its file in the content's fonts folder: "Play-Bold", "Play-Regular",
/// "NotoSansArabic-Bold" or "NotoSansArabic-Regular". What it cannot draw is taken from the other scripts' fonts of
/// the same weight, and last from the emoji font.
struct Font {
    std::string name = "Play-Bold";

    /// Throws a DataError when there is no such font.
    static Font FromData(const DataNode& node);

    /// The typeface of that font's family in this one's weight: "Play-Regular" in the family of
    /// "NotoSansArabic-Bold" is "NotoSansArabic-Regular". That font itself when its family has no such weight.
    Font InFamilyOf(const Font& family) const;

    /// The characters of a text that neither this font nor its fallbacks can draw, each once.
    std::u32string MissingCharacters(std::string_view text) const;

    friend bool operator==(const Font&, const Font&) = default;
};

} // namespace strivane
