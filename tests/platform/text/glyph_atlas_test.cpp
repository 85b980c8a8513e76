/*
 * Checks the step from a laid-out text to textured quads and the pixels behind them. Each test
 * passes a TextLayout to Quads, which also fills the atlas as needed, then looks at the quads, the
 * pixels or the rows reported as changed. An atlas carries state from call to call, so each test
 * makes its own.
 */
#include "platform/text/glyph_atlas.h"
#include "text_fixture.h"

namespace strivane {
namespace {

using GlyphAtlasTest = test::TextFixture;

// Scales the quad's middle from texture coordinates to pixels, then reads four bytes from the
// row-by-row image.
Colour MiddleOf(const GlyphQuad& quad, const GlyphAtlas& atlas) {
    const glm::ivec2 at = (quad.uvMin + quad.uvMax) / 2.0F * static_cast<float>(atlas.Side());
    const auto pixel = atlas.Pixels().subspan((at.y * atlas.Side() + at.x) * 4, 4);
    return {pixel[0] / 255.0F, pixel[1] / 255.0F, pixel[2] / 255.0F, pixel[3] / 255.0F};
}

TEST_F(GlyphAtlasTest, DrawsOutlinesUnderLettersAndLeavesEmojiTheirColours) {
    GlyphAtlas atlas(256);
    const TextPaint paint{.colour = {0, 1, 0, 0.5F}, .outline = 0.1F};
    const auto quads = atlas.Quads(LayOutText("I🔴", {.size = 40}, {}), paint, 1);
    // The letter gives an outline quad and a face quad, in that order so that the face covers the
    // outline; the emoji gives one quad and no outline.
    ASSERT_EQ(quads.size(), 3U);

    EXPECT_EQ(quads[0].colour, kBlack.WithAlpha(0.5F));
    // The outline is a share of the text size: 0.1 of 40 is 4 units on each side.
    EXPECT_EQ(quads[0].max - quads[1].max, Vec2(4, 4));
    EXPECT_EQ(quads[1].colour, paint.colour);
    EXPECT_EQ(MiddleOf(quads[1], atlas), kWhite);
    // An emoji takes only the alpha of the paint; a green tint would spoil its red.
    EXPECT_EQ(quads[2].colour, kWhite.WithAlpha(0.5F));
    EXPECT_GT(MiddleOf(quads[2], atlas).r, MiddleOf(quads[2], atlas).b + 0.5F);
}

TEST_F(GlyphAtlasTest, RasterisesOnceForEachSizeOnScreen) {
    GlyphAtlas atlas(512);
    const TextLayout layout = LayOutText("H", {.size = 40}, {});
    for (const float pixelsPerUnit : {0.5F, 4.0F}) {
        const GlyphQuad quad = atlas.Quads(layout, {}, pixelsPerUnit).at(0);
        const GlyphAtlas::Rows rows = atlas.TakeChangedRows();
        // uvMin.y is the larger, as the quad's lower edge lies further down the image. The glyph's
        // height in atlas pixels must match its height on screen, so each scale needs its own
        // raster.
        EXPECT_NEAR((quad.uvMin.y - quad.uvMax.y) * 512, (quad.max.y - quad.min.y) * pixelsPerUnit, 0.01F);
        EXPECT_LE(rows.first, quad.uvMax.y * 512);
        EXPECT_GE(rows.first + rows.count, quad.uvMin.y * 512);

        atlas.Quads(layout, {}, pixelsPerUnit);
        // The earlier call took the changed rows, and drawing the same size again adds none.
        EXPECT_EQ(atlas.TakeChangedRows().count, 0);
    }
}

TEST_F(GlyphAtlasTest, BeginsAfreshWhenFull) {
    GlyphAtlas atlas(128);
    // Twenty-four sizes of three letters are more than 128 by 128 pixels can hold, so the atlas
    // has to start over at least once.
    for (float size = 40; size < 64; ++size) {
        const auto quads = atlas.Quads(LayOutText("MWI", {.size = size}, {}), {}, 1);
        ASSERT_EQ(quads.size(), 3U);
        EXPECT_EQ(MiddleOf(quads[2], atlas), kWhite);
    }
    EXPECT_GT(atlas.Generation(), 0);
}

} // namespace
} // namespace strivane
