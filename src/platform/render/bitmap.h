#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace strivane {

/// Bytes that are not the picture that they should be.
class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A picture in memory: RGBA, a byte a channel, top row first. Alpha is straight until PremultiplyAlpha. Needs no GL.
struct Bitmap {
    /// No picture is wider or higher, whatever its file claims.
    static constexpr int kMaxSide = 8192;
    static constexpr int kChannels = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// All clear.
    static Bitmap Blank(int width, int height);
    /// Reads a PNG or a JPEG and no other format, so the bytes may come from outside. Throws a PictureError.
    static Bitmap Decode(std::string_view bytes);
    /// Draws an SVG as large as fits the size, keeping its proportions. A side of 0 sets no limit; with both 0 the
    /// picture has its own size. Throws a PictureError.
    static Bitmap RasteriseSvg(std::string_view text, int width = 0, int height = 0);

    /// The bytes of a PNG file.
    std::string EncodePng() const;

    std::uint8_t* At(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * kChannels]; }
    const std::uint8_t* At(int x, int y) const {
        return &pixels[(static_cast<std::size_t>(y) * width + x) * kChannels];
    }

    /// Half as wide and as high, rounded down but at least 1; each pixel is the mean of four.
    Bitmap Halved() const;

    void PremultiplyAlpha();
    void UnpremultiplyAlpha();
    void FlipRows();
};

} // namespace strivane
