/*
 * Reads measures from one FreeType face and turns its glyphs into premultiplied RGBA. Faces with
 * outlines are grown if asked and rendered as coverage; faces with bitmaps only have their colour
 * pictures scaled by averaging. Measures are in ems and so serve any text size. Rasterising reuses
 * the face's one glyph slot, although the methods are const, so calls on the same face must not
 * overlap.
 */
#include "platform/text/font_face.h"

#include "platform/data/resources.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <cmath>

namespace strivane {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr float kSubpixels = 64;
/// Emoji are drawn larger than their em; this brings them down to the height of a line.
constexpr float kPictureScale = 0.9F;
constexpr float kPictureAdvance = 1.15F;

using OwnedGlyph = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;
using OwnedStroker = std::unique_ptr<FT_StrokerRec_, decltype(&FT_Stroker_Done)>;

/// Runs one of the calls that put a new glyph in the place of the old.
template <class Step>
bool Replace(OwnedGlyph& glyph, Step step) {
    // The step frees the old glyph itself when it succeeds, so the owner lets go first and then
    // takes back whatever pointer the step left.
    FT_Glyph raw = glyph.release();
    const FT_Error error = step(&raw);
    glyph.reset(raw);
    return error == 0;
}

bool Grow(FT_Library library, OwnedGlyph& glyph, float pixels) {
    FT_Stroker raw = nullptr;
    if (FT_Stroker_New(library, &raw) != 0) {
        return false;
    }
    const OwnedStroker stroker(raw, FT_Stroker_Done);
    // The radius is in 64ths: 1.5 pixels become 96. Taking the outside border gives the whole
    // grown shape, not a ring.
    FT_Stroker_Set(raw, std::lround(pixels * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    return Replace(glyph, [&](FT_Glyph* shape) { return FT_Glyph_StrokeBorder(shape, raw, false, true); });
}

/// Appends, as RGBA, the mean of the BGRA pixels that one pixel of a scaled picture covers.
void AppendMean(GlyphImage& image, const FT_Bitmap& source, int x, int y) {
    // Shrinking 10 columns to 4, column 0 covers 0 to 1 and column 1 covers 2 to 4, without gaps.
    // When enlarging, the minimum of one source pixel keeps the divisor below from being 0.
    const auto range = [](int at, int count, int sourceCount) {
        const int first = at * sourceCount / count;
        return std::pair(first, std::max(first + 1, (at + 1) * sourceCount / count));
    };
    const auto [left, right] = range(x, image.width, static_cast<int>(source.width));
    const auto [top, bottom] = range(y, image.height, static_cast<int>(source.rows));
    // Blue and red change places. FreeType's BGRA is premultiplied, so channels can be averaged
    // separately and clear pixels add no colour.
    for (const int channel : {2, 1, 0, 3}) {
        int sum = 0;
        for (int row = top; row < bottom; ++row) {
            for (int column = left; column < right; ++column) {
                sum += source.buffer[row * source.pitch + column * 4 + channel];
            }
        }
        image.pixels.push_back(static_cast<std::uint8_t>(sum / ((right - left) * (bottom - top))));
    }
}

} // namespace

void FontFace::Closer::operator()(FT_LibraryRec_* library) const {
    FT_Done_FreeType(library);
}

void FontFace::Closer::operator()(FT_FaceRec_* face) const {
    FT_Done_Face(face);
}

// FreeType reads from `_file` without copying it, so the data must outlive the face. The order of
// the members sees to that: the face is destroyed first, then the library, then the data.
FontFace::FontFace(const std::string& path) : _file(Resources::Get().Read(path)) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) == 0) {
        _library.reset(library);
        FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(_file.data()), std::ssize(_file), 0, &face);
        _face.reset(face);
    }
    // A failure in either call above leaves `_face` null. A bitmap face cannot take any size, so
    // its first built-in one is selected here and used from then on.
    if (!_face || (HasOwnColours() && FT_Select_Size(face, 0) != 0)) {
        throw DataError(path + ": not a font that can be read");
    }
}

unsigned FontFace::GlyphOf(char32_t character) const {
    return FT_Get_Char_Index(_face.get(), character);
}

float FontFace::Advance(unsigned glyph) const {
    if (HasOwnColours()) {
        return kPictureAdvance;
    }
    FT_Fixed advance = 0;
    // Unscaled advances are in font units: 600 in a face with 1000 units per em gives 0.6.
    FT_Get_Advance(_face.get(), glyph, FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / _face->units_per_EM;
}

float FontFace::Kerning(unsigned left, unsigned right) const {
    FT_Vector kerning{};
    if (HasOwnColours() || FT_Get_Kerning(_face.get(), left, right, FT_KERNING_UNSCALED, &kerning) != 0) {
        return 0;
    }
    return static_cast<float>(kerning.x) / _face->units_per_EM;
}

bool FontFace::HasOwnColours() const {
    // Tests for outlines, not for colour, which is why RasterisePicture still checks the pixel
    // format.
    return !FT_IS_SCALABLE(_face);
}

GlyphImage FontFace::Rasterise(unsigned glyph, int pixelSize, float outlinePixels) const {
    return HasOwnColours() ? RasterisePicture(glyph, pixelSize) : RasteriseShape(glyph, pixelSize, outlinePixels);
}

GlyphImage FontFace::RasteriseShape(unsigned glyph, int pixelSize, float outlinePixels) const {
    FT_Glyph raw = nullptr;
    // Embedded bitmaps are refused because growing needs an outline. FT_Get_Glyph copies the glyph
    // out of the slot, and that copy is ours to change and free.
    if (FT_Set_Pixel_Sizes(_face.get(), 0, pixelSize) != 0 ||
        FT_Load_Glyph(_face.get(), glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(_face->glyph, &raw) != 0) {
        return {};
    }
    OwnedGlyph shape(raw, FT_Done_Glyph);
    const auto fill = [](FT_Glyph* drawn) { return FT_Glyph_To_Bitmap(drawn, FT_RENDER_MODE_NORMAL, nullptr, true); };
    // Growing has to come before filling, since a bitmap can no longer be stroked.
    if ((outlinePixels > 0 && !Grow(_library.get(), shape, outlinePixels)) || !Replace(shape, fill)) {
        return {};
    }

    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape.get());
    GlyphImage image{static_cast<int>(drawn.bitmap.width), static_cast<int>(drawn.bitmap.rows), drawn.left, drawn.top};
    image.pixels.resize(std::size_t{4} * image.width * image.height);
    auto out = image.pixels.begin();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Coverage goes into all four channels: 128 gives half-transparent white,
            // premultiplied. Source rows are stepped by pitch, which may exceed the width.
            out = std::fill_n(out, 4, drawn.bitmap.buffer[y * drawn.bitmap.pitch + x]);
        }
    }
    return image;
}

GlyphImage FontFace::RasterisePicture(unsigned glyph, int pixelSize) const {
    // The slot belongs to the face and is refilled in place, so this reference sees the glyph
    // loaded next.
    const FT_GlyphSlotRec& slot = *_face->glyph;
    if (FT_Load_Glyph(_face.get(), glyph, FT_LOAD_COLOR) != 0 || slot.bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        return {};
    }
    // For text of 40 pixels and a built-in size of 120, the scale is 0.9 * 40 / 120 = 0.3, and a
    // picture 136 wide becomes 41.
    const float scale = kPictureScale * static_cast<float>(pixelSize) / _face->size->metrics.y_ppem;
    const auto scaled = [&](auto length) { return static_cast<int>(std::lround(static_cast<float>(length) * scale)); };
    GlyphImage image{scaled(slot.bitmap.width), scaled(slot.bitmap.rows), scaled(slot.bitmap_left),
                     scaled(slot.bitmap_top)};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            AppendMean(image, slot.bitmap, x, y);
        }
    }
    return image;
}

} // namespace strivane
