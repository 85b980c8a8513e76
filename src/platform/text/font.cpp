/*
 * Turns font names into loaded faces and picks a face for each character. FontChain walks a fixed
 * list of names, loading a face when the search first gets that far, and MissingCharacters uses
 * the same search to report what no face has.
 */
#include "platform/text/font.h"

#include "platform/data/resources.h"
#include "platform/text/font_face.h"
#include "platform/text/rich_text.h"

namespace strivane {
namespace {

std::string PathOf(const std::string& name) {
    return "fonts/" + name + ".ttf";
}

// The caller gets no ownership, so the face must be kept alive elsewhere, as by the cache.
const FontFace* Load(const std::string& name) {
    return Resources::Get().Cached<FontFace>(name, [&] { return std::make_shared<FontFace>(PathOf(name)); }).get();
}

} // namespace

Font Font::FromData(const DataNode& node) {
    if (!Resources::Get().Exists(PathOf(node.AsText()))) {
        node.Fail("there is no font " + PathOf(node.AsText()));
    }
    return {node.AsText()};
}

Font Font::InFamilyOf(const Font& family) const {
    // Splits at the last dash and leaves the dash with the weight, so the two parts join directly.
    // A name without a dash is all family and has an empty weight.
    const auto part = [](const std::string& font, bool wantFamily) {
        const std::size_t dash = font.rfind('-');
        if (dash == std::string::npos) {
            return wantFamily ? font : std::string();
        }
        return wantFamily ? font.substr(0, dash) : font.substr(dash);
    };
    Font inWeight{part(family.name, true) + part(name, false)};
    return Resources::Get().Exists(PathOf(inWeight.name)) ? inWeight : family;
}

std::u32string Font::MissingCharacters(std::string_view text) const {
    FontChain chain(*this);
    const RichText rich = ParseRichText(text, true);
    std::u32string missing;
    for (std::size_t i = 0; i < rich.characters.size(); ++i) {
        const char32_t character = rich.characters[i];
        const bool drawn = !rich.styles[i].sprite && !IsInvisible(character);
        if (drawn && chain.Find(character).index == 0 && missing.find(character) == missing.npos) {
            missing += character;
        }
    }
    return missing;
}

FontChain::FontChain(const Font& font) {
    // A name that does not end in "-Regular" gets the bold fallbacks.
    const std::string weight = font.name.ends_with("-Regular") ? "-Regular" : "-Bold";
    _names = {font.name, "Play" + weight, "NotoSansArabic" + weight, "NotoSans" + weight, "NotoColorEmoji"};
}

FontChain::Glyph FontChain::Find(char32_t character) {
    for (std::size_t i = 0; i < _names.size(); ++i) {
        // `_faces` always matches the start of `_names`, so at most one face is missing at this
        // point.
        if (i == _faces.size()) {
            _faces.push_back(Load(_names[i]));
        }
        if (const unsigned index = _faces[i]->GlyphOf(character); index != 0) {
            return {_faces[i], index};
        }
    }
    // The loop has loaded at least the font itself, so `front` exists.
    return {_faces.front(), 0};
}

bool IsInvisible(char32_t character) {
    const auto within = [&](char32_t first, char32_t last) { return character >= first && character <= last; };
    // U+FEFF is also the fill that a ligature leaves behind, which must not count as a missing
    // character.
    return character < 0x20 || within(0x7F, 0x9F) || character == 0xAD || character == 0x061C ||
           within(0x200B, 0x200F) || within(0x2028, 0x202E) || within(0x2060, 0x206F) || within(0xFE00, 0xFE0F) ||
           character == 0xFEFF || within(0xE0000, 0xE007F);
}

} // namespace strivane
