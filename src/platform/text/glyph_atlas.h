#pragma once

#include "platform/text/text_layout.h"

#include <compare>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace strivane {

struct TextPaint {
    /// Its alpha also fades the outline, the colour tags and the emoji.
    Colour colour = kWhite;
    Colour outlineColour = kBlack;
    /// How far the outline stands out, as a part of the text's size (0.08 is bold). 0 is none.
    float outline = 0;
};

/// A rectangle of the atlas to draw, multiplied by `colour`. `uvMin` belongs to the corner `min`; v 0 is the first row
/// of the pixels.
struct GlyphQuad {
    Vec2 min;
    Vec2 max;
    Vec2 uvMin;
    Vec2 uvMax;
    Colour colour;
};

/// One picture that holds the glyphs in use, each rasterised at the size at which it is seen. Text is thus drawn like
/// any other picture, one bilinear sample a pixel, and needs no shader of its own.
class GlyphAtlas {
public:
    struct Rows {
        int first = 0;
        int count = 0;
    };

    explicit GlyphAtlas(int side = 2048);

    /// The quads of a text in drawing order (outlines first), in the layout's coordinates. They are sharpest when the
    /// box's corner lies on a whole pixel. While a text's scale is animated, keep `pixelsPerUnit` at its resting value.
    std::vector<GlyphQuad> Quads(const TextLayout& layout, const TextPaint& paint, float pixelsPerUnit);

    /// Goes up when the atlas was full and began afresh: the quads of earlier calls are then void.
    int Generation() const { return _generation; }

    int Side() const { return _side; }
    /// RGBA bytes with premultiplied alpha, Side() to a row. They end just below the lowest glyph.
    std::span<const std::uint8_t> Pixels() const { return _pixels; }
    /// The rows that changed since the last call, which are the ones to upload.
    Rows TakeChangedRows();

private:
    struct Key {
        std::uintptr_t face;
        unsigned index;
        int pixelSize;
        int outlineQuarters;

        friend auto operator<=>(const Key&, const Key&) = default;
    };

    /// A glyph's place in the atlas, and the offset of its upper left corner from the pen.
    struct Slot {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
    };

    struct Shelf {
        int y;
        int height;
        int used;
    };

    /// False when a glyph found no room.
    bool AppendQuads(std::vector<GlyphQuad>& quads, const TextLayout& layout, const TextPaint& paint,
                     float pixelsPerUnit);
    const Slot* Find(const PlacedGlyph& glyph, int pixelSize, int outlineQuarters);
    bool Reserve(Slot& slot);
    void Clear();
    void MarkChanged(int firstRow, int endRow);

    int _side;
    std::vector<std::uint8_t> _pixels;
    std::map<Key, Slot> _slots;
    std::vector<Shelf> _shelves;
    Rows _changed;
    int _generation = 0;
};

} // namespace strivane
