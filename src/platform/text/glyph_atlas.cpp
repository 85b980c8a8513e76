/*
 * Packs rasterised glyphs into one square RGBA image and turns a text layout into rectangles that
 * show parts of it. A glyph not yet held is rasterised, given a place on a shelf of its height and
 * copied in, and its rows are noted for TakeChangedRows. When room runs out, the atlas is emptied
 * and the text built anew, which makes rectangles handed out earlier stale.
 */
#include "platform/text/glyph_atlas.h"

#include "platform/text/font_face.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace strivane {
namespace {

constexpr int kBytesPerPixel = 4;
/// Clear pixels round each glyph, so that its edge fades out and no neighbour bleeds in.
constexpr int kMargin = 1;
constexpr int kShelfHeightStep = 8;
/// Up to this size a glyph is drawn pixel for pixel. Larger ones share sizes in steps, and are scaled a little.
constexpr float kLargestExactSize = 64;
constexpr float kLargeSizeStep = 8;
constexpr float kLargestSize = 320;
constexpr float kQuarters = 4;

/// The size at which a text is rasterised, and how its pixels map to the layout's units.
struct Raster {
    // At 2 pixels per unit, size 20 is drawn at exactly 40 pixels with 0.5 units per texel. Size
    // 50 wants 100, is rasterised at 104 and scaled by 50 / 104. Past kLargestSize the glyph is
    // stretched.
    Raster(float size, float pixelsPerUnit) {
        const float wanted = size * pixelsPerUnit;
        exact = wanted <= kLargestExactSize;
        const float stepped = std::min(kLargestSize, std::ceil(wanted / kLargeSizeStep) * kLargeSizeStep);
        pixelSize = exact ? std::round(wanted) : stepped;
        unitsPerTexel = exact ? 1 / pixelsPerUnit : size / stepped;
    }

    // Puts the pen on a whole pixel, so that exact glyphs stay sharp: at 2 pixels per unit, 3.3
    // becomes 3.5. Scaled glyphs keep their position.
    Vec2 Snap(Vec2 pen) const { return exact ? glm::round(pen / unitsPerTexel) * unitsPerTexel : pen; }

    bool exact;
    float pixelSize;
    float unitsPerTexel;
};

// The text's alpha is applied once, at the end, to outlines and pictures too, so a text fades as a
// whole. Hence the WithAlpha(1): without it an alpha of 0.5 would come out as 0.25.
Colour TintOf(const PlacedGlyph& glyph, const TextPaint& paint, bool outline) {
    const Colour tint = outline                       ? paint.outlineColour
                        : glyph.face->HasOwnColours() ? kWhite
                                                      : glyph.colour.value_or(paint.colour.WithAlpha(1));
    return tint.WithAlpha(tint.a * paint.colour.a);
}

} // namespace

GlyphAtlas::GlyphAtlas(int side) : _side(side) {
    // Reserved memory costs nothing until a shelf reaches into it.
    _pixels.reserve(std::size_t{kBytesPerPixel} * side * side);
}

std::vector<GlyphQuad> GlyphAtlas::Quads(const TextLayout& layout, const TextPaint& paint, float pixelsPerUnit) {
    std::vector<GlyphQuad> quads;
    if (layout.size * pixelsPerUnit >= 1 && !AppendQuads(quads, layout, paint, pixelsPerUnit)) {
        // The failed attempt may have left rectangles for some glyphs, whose places are now void,
        // so the list starts again too.
        Clear();
        quads.clear();
        AppendQuads(quads, layout, paint, pixelsPerUnit);
    }
    return quads;
}

GlyphAtlas::Rows GlyphAtlas::TakeChangedRows() {
    return std::exchange(_changed, {});
}

bool GlyphAtlas::AppendQuads(std::vector<GlyphQuad>& quads, const TextLayout& layout, const TextPaint& paint,
                             float pixelsPerUnit) {
    const Raster raster(layout.size, pixelsPerUnit);
    // Whole quarters of a pixel make the width usable as a key and let close widths share a glyph:
    // 0.05 at 30 pixels is 1.5 pixels, or 6 quarters.
    const auto outlineQuarters = static_cast<int>(std::lround(paint.outline * raster.pixelSize * kQuarters));
    const auto side = static_cast<float>(_side);
    // All outlines come before all fills, so that in drawing order no outline covers a
    // neighbouring letter.
    for (const bool outline : {true, false}) {
        for (const PlacedGlyph& glyph : layout.glyphs) {
            if (outline && (outlineQuarters <= 0 || glyph.face->HasOwnColours())) {
                continue;
            }
            const Slot* slot = Find(glyph, static_cast<int>(raster.pixelSize), outline ? outlineQuarters : 0);
            if (slot == nullptr) {
                return false;
            }
            const Vec2 pen = raster.Snap(glyph.position);
            // Layout heights grow upwards while atlas rows run downwards, so `uvMin` takes the
            // slot's bottom row.
            quads.push_back({.min = pen + Vec2(slot->left, slot->top - slot->height) * raster.unitsPerTexel,
                             .max = pen + Vec2(slot->left + slot->width, slot->top) * raster.unitsPerTexel,
                             .uvMin = Vec2(slot->x, slot->y + slot->height) / side,
                             .uvMax = Vec2(slot->x + slot->width, slot->y) / side,
                             .colour = TintOf(glyph, paint, outline)});
        }
    }
    return true;
}

const GlyphAtlas::Slot* GlyphAtlas::Find(const PlacedGlyph& glyph, int pixelSize, int outlineQuarters) {
    // The face is known by its address, so it must stay loaded as long as its slots are kept.
    const Key key{reinterpret_cast<std::uintptr_t>(glyph.face), glyph.index, pixelSize, outlineQuarters};
    if (const auto found = _slots.find(key); found != _slots.end()) {
        return &found->second;
    }
    const GlyphImage image = glyph.face->Rasterise(glyph.index, pixelSize, outlineQuarters / kQuarters);
    // An empty image, as for a space, still gets a slot of 2 by 2 and is not rasterised again.
    Slot slot{.width = image.width + 2 * kMargin,
              .height = image.height + 2 * kMargin,
              .left = image.left - kMargin,
              .top = image.top + kMargin};
    if (!Reserve(slot)) {
        return nullptr;
    }
    const int rowBytes = image.width * kBytesPerPixel;
    for (int row = 0; row < image.height; ++row) {
        const int target = ((slot.y + kMargin + row) * _side + slot.x + kMargin) * kBytesPerPixel;
        std::copy_n(image.pixels.begin() + row * rowBytes, rowBytes, _pixels.begin() + target);
    }
    // One row more on either side: a scaled glyph samples that far.
    MarkChanged(std::max(0, slot.y - 1), std::min(_side, slot.y + slot.height + 1));
    return &_slots.emplace(key, slot).first->second;
}

bool GlyphAtlas::Reserve(Slot& slot) {
    // Rounds up to the step, 13 to 16, so that glyphs of similar height share a shelf. A taller
    // shelf is not used, even with room left.
    const int height = (slot.height + kShelfHeightStep - 1) / kShelfHeightStep * kShelfHeightStep;
    auto shelf = std::ranges::find_if(
        _shelves, [&](const Shelf& other) { return other.height == height && other.used + slot.width <= _side; });
    if (shelf == _shelves.end()) {
        const int y = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
        if (y + height > _side || slot.width > _side) {
            return false;
        }
        shelf = _shelves.insert(shelf, {y, height, 0});
        // Includes the extra row below the shelf that Find marks as changed. The buffer never
        // shrinks, and new bytes are zero, which keeps the margins clear.
        const std::size_t rows = std::min(_side, y + height + 1);
        _pixels.resize(std::max(_pixels.size(), rows * _side * kBytesPerPixel));
    }
    slot.x = shelf->used;
    slot.y = shelf->y;
    shelf->used += slot.width;
    return true;
}

void GlyphAtlas::Clear() {
    // Find writes only the image inside the margins, so old pixels would otherwise show there.
    std::ranges::fill(_pixels, 0);
    _slots.clear();
    _shelves.clear();
    ++_generation;
}

void GlyphAtlas::MarkChanged(int firstRow, int endRow) {
    // Keeps one span over all changes: rows 10 to 20 and 50 to 60 become 10 to 60. A count of 0
    // means nothing is pending, and its `first` must not pull the span to row 0.
    if (_changed.count > 0) {
        endRow = std::max(endRow, _changed.first + _changed.count);
        firstRow = std::min(firstRow, _changed.first);
    }
    _changed = {firstRow, endRow - firstRow};
}

} // namespace strivane
