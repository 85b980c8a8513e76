/*
 * Lays out rich text and paints it as glyph quads and sprites, doing the work only when something
 * has changed. A setter that changes the text, font or direction calls Invalidate, which drops two
 * caches: the layout, made again on demand by Layout, and the quads, made again by Paint. Paint
 * also renews the quads by itself when the colour, the scale or the glyph atlas has changed.
 */
#include "platform/ui/text.h"

#include "platform/data/read_data.h"
#include "platform/data/resources.h"
#include "platform/data/theme.h"
#include "platform/ui/painter.h"

namespace strivane::ui {
namespace {

/// How far a text may shrink before it counts as overflowing.
constexpr float kSmallestShare = 0.55f;

const std::vector<Picture>& Sprites() {
    using Pictures = std::vector<Picture>;
    return *Resources::Get().Cached<Pictures>(
        "sprites", [] { return std::make_shared<Pictures>(ReadAs<Pictures>(theme::Section("sprites"))); });
}

} // namespace

// Starts from the defaults of TextStyle and reads the theme's fields over them.
TextStyle TextStyle::FromData(const DataNode& name) {
    const DataNode styles = theme::Section("textStyles");
    const DataNode* fields = styles.Find(name.AsText());
    if (fields == nullptr) {
        name.Fail("the theme has no text style '" + name.AsText() + "'");
    }
    TextStyle style;
    ReadFields(*fields, style);
    return style;
}

// The colour, scale and atlas generation are the key under which the quads stay valid. Position is
// not part of it, as the quads are relative to the text's origin.
struct Text::Painted {
    Colour colour;
    float pixelsPerUnit;
    int generation;
    std::vector<GlyphQuad> quads;
};

Text::Text() {
    blocksTouch = false;
}

Text::~Text() = default;

void Text::SetText(std::string newText) {
    if (newText != text) {
        text = std::move(newText);
        Invalidate();
    }
}

void Text::SetFont(Font newFont) {
    if (newFont != GetFont()) {
        font = std::move(newFont);
        Invalidate();
    }
}

void Text::SetRightToLeft(bool on) {
    if (std::exchange(rightToLeft, on) != on) {
        Invalidate();
    }
}

const TextLayout& Text::Layout() {
    if (!_layout) {
        const float fullSize = size.value_or(style.size);
        // The explicit size wins over the style's, and shrinking stops at 0.55 of it: a size of 40
        // goes down to 22.
        const TextFormat format{.font = GetFont(),
                                .size = fullSize,
                                .minSize = fullSize * kSmallestShare,
                                .align = fit == TextFit::Width ? TextAlign::Left : align,
                                .verticalAlign = fit == TextFit::Height ? TextVerticalAlign::Bottom : verticalAlign,
                                .wrap = wrap,
                                .rightToLeft = rightToLeft};
        // The bools act as 1 or 0, so a fitted axis is passed as 0 and the rectangle's old length
        // there has no part in the layout.
        _layout = LayOutText(text, format, GetRect().Size() * Vec2(fit != TextFit::Width, fit != TextFit::Height));
    }
    return *_layout;
}

// With a fit, the rectangle takes the text's own extent, rounded up. The resize comes back here
// through OnResized, and the tolerance of half a unit ends the round: an extent of 120.3 sets 121,
// and the second pass finds 121 already there.
void Text::Invalidate() {
    _layout.reset();
    _painted.reset();
    Vec2 fitted = GetRect().Size();
    if (fit != TextFit::None) {
        const int axis = fit == TextFit::Width ? 0 : 1;
        fitted[axis] = std::ceil(Layout().extent[axis]);
    }
    if (glm::distance(fitted, GetRect().Size()) > 0.5f) {
        GetRect().SetSize(fitted);
    }
}

void Text::Paint(Painter& painter) {
    if (text.empty() || colour.a <= 0) {
        return;
    }
    GlyphAtlas& atlas = painter.Glyphs();
    const float pixelsPerUnit = painter.RestingPixelsPerUnit();
    if (!_painted || _painted->colour != colour || _painted->pixelsPerUnit != pixelsPerUnit ||
        _painted->generation != atlas.Generation()) {
        auto quads =
            atlas.Quads(Layout(), {colour, outlineColour.value_or(style.outlineColour), style.outline}, pixelsPerUnit);
        // The generation is read after Quads has run, so a change that Quads itself makes to the
        // atlas is already counted.
        _painted = std::make_unique<Painted>(Painted{colour, pixelsPerUnit, atlas.Generation(), std::move(quads)});
    }

    const Vec2 origin = painter.Snapped(GetRect().Bounds().min);
    for (const GlyphQuad& quad : _painted->quads) {
        painter.Quad({origin + quad.min, origin + quad.max}, quad.colour, &painter.GlyphTexture(),
                     {quad.uvMin, quad.uvMax});
    }
    for (const PlacedSprite& sprite : Layout().sprites) {
        const Area area{origin + sprite.min, origin + sprite.max};
        // The index comes from the text's markup, so one outside the theme's list is skipped
        // rather than read.
        const bool known = sprite.index >= 0 && sprite.index < std::ssize(Sprites());
        if (const gl::Texture* texture = known ? painter.TextureOf(Sprites()[sprite.index], area.Size().x) : nullptr) {
            // White keeps the picture's own colours, while the alpha lets it fade along with the
            // glyphs.
            painter.Quad(area, kWhite.WithAlpha(colour.a), texture);
        }
    }
}

} // namespace strivane::ui
