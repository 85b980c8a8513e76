/*
 * Opens two demonstration scenes and judges them by the places of objects, by the widgets' answers
 * and by screenshots. No reference pictures are needed: CountColours tells a drawn picture from a
 * blank one, and two shots are compared with each other to see movement.
 */
#include "platform/render/bitmap.h"
#include "platform/storage/files.h"
#include "support/driven_game.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>

#include <set>

namespace strivane::test {
namespace {

using testing::HasSubstr;

/// A blank or flatly shaded picture has only a handful.
constexpr std::size_t kManyColours = 2000;

class Showcase : public testing::Test {
protected:
    Bitmap Shoot(DrivenGame& game) const {
        // Every shot overwrites the same file, so the picture is decoded into memory before the
        // next one is taken.
        const std::filesystem::path file = folder / "shot.png";
        game.Run("shot " + file.string());
        return Bitmap::Decode(ReadWholeFile(file).value());
    }

    static std::size_t CountColours(const Bitmap& picture) {
        std::set<int> colours;
        for (std::size_t i = 0; i < picture.pixels.size(); i += Bitmap::kChannels) {
            // Packs three channels into one number: 255, 128, 0 becomes 0xFF8000. A further
            // channel would not be counted.
            colours.insert(picture.pixels[i] << 16 | picture.pixels[i + 1] << 8 | picture.pixels[i + 2]);
        }
        return colours.size();
    }

    TempDir folder;
};

TEST_F(Showcase, BoxesComeToRestWhileTheFigureRunsOn) {
    DrivenGame game(folder / "player", {"--scene", "Showcase", "--size", "640x360"});
    EXPECT_GT(game.Where("Box4").y, 4);
    game.Run("wait 8");
    const Vec3 landed = game.Where("Box4");
    // The lower bound catches a box that fell through the ground, the upper one a box that is
    // still in the air.
    EXPECT_GT(landed.y, 0.2f);
    EXPECT_LT(landed.y, 1.5f);

    const Bitmap before = Shoot(game);
    const Vec3 foot = game.Where("RightFoot");
    EXPECT_GT(CountColours(before), kManyColours);
    // In a quarter of a second the figure must move and the box must not.
    game.Run("wait 0.25");
    EXPECT_TRUE(Shoot(game).pixels != before.pixels);
    EXPECT_GT(glm::distance(game.Where("RightFoot"), foot), 0.1f);
    EXPECT_LT(glm::distance(game.Where("Box4"), landed), 0.01f);
}

TEST_F(Showcase, TheWidgetsShowEveryScriptAndTakeAFinger) {
    DrivenGame game(folder / "player", {"--scene", "ShowcaseWithWidgets", "--size", "640x360"});
    const std::string screen = game.Run(R"(
        fits
        tap "Магазин"
        tap "Paylaş"
        tap "العب الآن"
        tap Content/Name
        type Işık Юля
        drag Row3 Ribbon
        until visible "Jürgen" 2
        screen
    )");
    EXPECT_THAT(screen, HasSubstr("\"Işık Юля\""));
    // Try, because this tap is meant to fail.
    EXPECT_THAT(game.Try("tap Locked").error, HasSubstr("is disabled"));
    EXPECT_GT(CountColours(Shoot(game)), kManyColours);
}

} // namespace
} // namespace strivane::test
