#pragma once

#include "platform/data/resources.h"
#include "platform/text/text_layout.h"
#include "platform/text/utf8.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace strivane::test {

/// Has the game's fonts at hand.
class TextFixture : public testing::Test {
protected:
    using Lines = std::vector<std::string>;

    TextFixture() { _resources.MountFolder(InstalledContentFolder()); }

    /// What the eye sees: the lines from the top, each from left to right, without blanks, a sprite as "[N]".
    static Lines Seen(std::string_view text, const TextFormat& format = {}, Vec2 box = {}) {
        const TextLayout layout = LayOutText(text, format, box);
        std::map<float, std::multimap<float, std::string>, std::greater<>> rows;
        for (const PlacedGlyph& glyph : layout.glyphs) {
            rows[glyph.position.y].emplace(glyph.position.x, EncodeUtf8({&glyph.character, 1}));
        }
        for (const PlacedSprite& sprite : layout.sprites) {
            rows.lower_bound(sprite.max.y)->second.emplace(sprite.min.x, "[" + std::to_string(sprite.index) + "]");
        }
        Lines lines;
        for (const auto& [height, row] : rows) {
            std::string& line = lines.emplace_back();
            for (const auto& [left, piece] : row) {
                line += piece;
            }
        }
        return lines;
    }

private:
    Resources _resources;
};

} // namespace strivane::test
