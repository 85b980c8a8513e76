/*
 * Draws a tiny SVG, sends it through PNG and halving, and checks sizes and single pixels. Damaged
 * or foreign bytes must end in a PictureError.
 */
#include "platform/render/bitmap.h"

#include <gtest/gtest.h>

namespace strivane {
namespace {

// Twice as wide as high, red in the upper half and clear in the lower, so both the shape and the
// direction of the rows can be checked.
constexpr std::string_view kRedOverClear =
    R"(<svg width="20" height="10"><rect width="20" height="5" fill="red"/></svg>)";

TEST(Bitmap, DrawsAnSvgToFitAndKeepsItThroughAPng) {
    const Bitmap drawn = Bitmap::RasteriseSvg(kRedOverClear, 80, 80);
    // The picture keeps its shape inside the square of 80, so it is 40 high and the red ends at
    // row 20.
    ASSERT_EQ(std::pair(drawn.width, drawn.height), std::pair(80, 40));
    EXPECT_EQ(std::vector(drawn.At(40, 5), drawn.At(41, 5)), (std::vector<std::uint8_t>{255, 0, 0, 255}));
    EXPECT_EQ(drawn.At(40, 35)[3], 0);
    EXPECT_EQ(Bitmap::Decode(drawn.EncodePng()).pixels, drawn.pixels);
}

TEST(Bitmap, HalvesDownToOnePixelOfTheMeanColour) {
    const Bitmap narrow = Bitmap::RasteriseSvg(kRedOverClear, 8, 4).Halved();
    ASSERT_EQ(std::pair(narrow.width, narrow.height), std::pair(4, 2));
    // The unary plus turns the bytes into int, so that the pairs have the same type and print as
    // numbers.
    EXPECT_EQ(std::pair(+narrow.At(3, 0)[3], +narrow.At(3, 1)[3]), std::pair(255, 0));
    // From 4 by 2 to 2 by 1 and then to 1 by 1: a side that is already 1 stays so. The mean of 255
    // and 0 is 127.5, rounded up to 128.
    const Bitmap last = narrow.Halved().Halved();
    ASSERT_EQ(std::pair(last.width, last.height), std::pair(1, 1));
    EXPECT_EQ(last.At(0, 0)[3], 128);
}

TEST(Bitmap, RefusesWhatIsDamagedOrOfAnotherFormat) {
    using namespace std::string_literals;
    const std::string png = Bitmap::RasteriseSvg(kRedOverClear).EncodePng();
    // Bytes 16 to 19 of a PNG hold its width, so this one claims to be over two thousand million
    // pixels wide.
    const std::string vast = png.substr(0, 16) + "\x7F\xFF\xFF\xFF" + png.substr(20);
    // The suffix s keeps the zero bytes, at the first of which a plain literal would end when made
    // into a string.
    const std::string vastJpeg = "\xFF\xD8\xFF\xC0\x00\x11\x08\xF0\x00\xF0\x00\xFF\xD9"s;
    for (const std::string& bytes : {""s, png.substr(0, 10), png.substr(0, png.size() / 2), vast, vastJpeg,
                                     "\xFF\xD8\xFF\xE0\x00\x00"s, std::string(kRedOverClear)}) {
        EXPECT_THROW(Bitmap::Decode(bytes), PictureError) << testing::PrintToString(bytes);
    }
    EXPECT_THROW(Bitmap::RasteriseSvg(kRedOverClear.substr(0, 40)), PictureError);
}

} // namespace
} // namespace strivane
