/*
 * Works out colours from text and hands out sections of the theme file. A colour's first word is
 * read as hex or looked up in the theme, which may lead through further names, and the remaining
 * words then adjust the result in pairs.
 */
#include "platform/data/theme.h"

#include "platform/base/math.h"
#include "platform/data/expander.h"
#include "platform/data/resources.h"
#include "wire/numbers.h"

namespace strivane::theme {
namespace {

/// How many times one colour may be named after another; more is taken for a circle.
constexpr int kLongestAliasChain = 8;

std::string_view NextWord(std::string_view& text) {
    // With only spaces left, the search gives npos and the minimum empties the text. The empty
    // word that follows ends the loop in Parse.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    const std::string_view word = text.substr(0, text.find(' '));
    text.remove_prefix(word.size());
    return word;
}

std::optional<Colour> Adjust(Colour colour, std::string_view how, std::optional<double> amount) {
    if (!amount || *amount < 0 || *amount > 1) {
        return std::nullopt;
    }
    const auto share = static_cast<float>(*amount);
    if (how == "alpha") {
        return colour.WithAlpha(share);
    }
    if (how == "lighter" || how == "darker") {
        // The blend may shift alpha too, so the colour's own is put back.
        return Lerp(colour, how == "lighter" ? kWhite : kBlack, share).WithAlpha(colour.a);
    }
    return std::nullopt;
}

std::optional<Colour> Parse(std::string_view text, int aliasesLeft) {
    const std::string_view first = NextWord(text);
    std::optional<Colour> colour = ParseHexColour(first);
    if (!colour && aliasesLeft > 0) {
        // Kept in a local because the pointer from Find must not outlive it.
        const DataNode palette = Section("colours");
        if (const DataNode* named = palette.Find(first)) {
            // The named text may carry adjustments of its own, which apply first: if panel is
            // "indigo darker 0.3", then "panel alpha 0.5" darkens before it sets alpha.
            colour = Parse(named->AsText(), aliasesLeft - 1);
        }
    }
    for (auto how = NextWord(text); colour && !how.empty(); how = NextWord(text)) {
        colour = Adjust(*colour, how, ParseDouble(NextWord(text)));
    }
    return colour;
}

} // namespace

DataNode Section(std::string_view name) {
    struct Theme {
        DataNode document;
    };
    Resources& resources = Resources::Get();
    // Made at the first call and kept until DropAssets, even across a mount, so the content
    // folders must be mounted before the first colour is looked up by name.
    const auto theme = resources.Cached<Theme>(kFile, [&] {
        return std::make_shared<Theme>(
            Theme{resources.Exists(kFile) ? Expander(resources, "").ExpandFile(std::string(kFile)) : DataNode()});
    });
    const DataNode* section = theme->document.Find(name);
    return section != nullptr ? *section : DataNode();
}

std::optional<Colour> ParseColour(std::string_view text) {
    return Parse(text, kLongestAliasChain);
}

} // namespace strivane::theme
