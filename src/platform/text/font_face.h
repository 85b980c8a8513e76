#pragma once

#include "platform/text/font.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace strivane {

/// A rasterised glyph: premultiplied RGBA, top row first. `left` and `top` lead from the pen to its upper left corner.
struct GlyphImage {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> pixels;
};

/// One font file. Lengths are in ems: parts of the text's size.
class FontFace {
public:
    /// Throws a DataError when the file is missing or no font.
    explicit FontFace(const std::string& path);

    /// 0, which draws as a box, for a character that the face lacks.
    unsigned GlyphOf(char32_t character) const;
    float Advance(unsigned glyph) const;
    float Kerning(unsigned left, unsigned right) const;
    /// Whether its glyphs are pictures in their own colours, which take neither a tint nor an outline.
    bool HasOwnColours() const;

    /// White unless the face has its own colours, and grown all round by `outlinePixels`.
    GlyphImage Rasterise(unsigned glyph, int pixelSize, float outlinePixels) const;

private:
    struct Closer {
        void operator()(FT_LibraryRec_* library) const;
        void operator()(FT_FaceRec_* face) const;
    };

    GlyphImage RasteriseShape(unsigned glyph, int pixelSize, float outlinePixels) const;
    GlyphImage RasterisePicture(unsigned glyph, int pixelSize) const;

    std::string _file;
    std::unique_ptr<FT_LibraryRec_, Closer> _library;
    std::unique_ptr<FT_FaceRec_, Closer> _face;
};

/// A font with its fallbacks, each loaded when a character first needs it.
class FontChain {
public:
    struct Glyph {
        const FontFace* face = nullptr;
        unsigned index = 0;
    };

    explicit FontChain(const Font& font);

    /// From the first face that has the character; the font's own box when none has.
    Glyph Find(char32_t character);

private:
    std::vector<std::string> _names;
    std::vector<const FontFace*> _faces;
};

/// Controls, direction marks, joiners and variation selectors: characters that are never drawn.
bool IsInvisible(char32_t character);

} // namespace strivane
