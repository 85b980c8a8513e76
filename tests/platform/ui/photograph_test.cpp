/*
 * Turns named portraits into bitmaps, once with an offscreen display and once with the engine's
 * default options. The first test checks the pixels and that the world is left as it was, the
 * second only the proportions and the width.
 */
#include "platform/render/bitmap.h"
#include "platform/ui/picture.h"
#include "support/engine_fixture.h"

namespace strivane {
namespace {

class Photographs : public test::EngineFixture {
protected:
    Photographs() : EngineFixture([](EngineOptions& options) { options.display = Display::Offscreen; }) {}
};

TEST_F(Photographs, APortraitShowsItsRunnerOnAClearGroundAndLeavesNothingBehind) {
    // Counted before the picture is made, so that an object left over from making it shows up at
    // the end.
    const std::size_t objects = World::Roots().size();
    const Picture picture = Picture::Named("portraits/boy3");
    const Bitmap bitmap = picture.Rasterise(0);
    Step();

    ASSERT_EQ(Vec2(bitmap.width, bitmap.height), picture.Size());
    // Alpha is the fourth byte: clear in the corner, solid in the middle where the runner stands.
    EXPECT_EQ(bitmap.At(0, 0)[3], 0);
    EXPECT_EQ(bitmap.At(bitmap.width / 2, bitmap.height / 2)[3], 255);
    EXPECT_EQ(World::Roots().size(), objects);
}

using PhotographsUnseen = test::EngineFixture;

TEST_F(PhotographsUnseen, APortraitKeepsItsShapeWithoutGl) {
    const Picture picture = Picture::Named("portraits/girl2_full");
    ASSERT_TRUE(picture);
    EXPECT_FLOAT_EQ(picture.Size().x / picture.Size().y, 0.75f);
    EXPECT_EQ(picture.Rasterise(0).width, picture.Size().x);
}

} // namespace
} // namespace strivane
