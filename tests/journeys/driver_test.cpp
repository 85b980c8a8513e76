#include "platform/audio/sound.h"
#include "platform/storage/files.h"
#include "support/driven_game.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>

namespace strivane::test {
namespace {

using testing::HasSubstr;

class Driver : public testing::Test {
protected:
    TempDir folder;
    DrivenGame game{folder / "player", {"--scene", "Controls"}};
};

TEST_F(Driver, WorksControlsAsAFingerDoes) {
    const std::string screen = game.Run(R"(
        tap Canvas/Free
        tap "Say \"hi\""
        until visible "مرحبا" 0
        tap Field
        type <sprite=1> {0}
        drag Volume Mark
        screen
    )");
    EXPECT_THAT(screen, testing::StartsWith("Controls\nbutton Canvas/Free\n"));
    EXPECT_THAT(screen, HasSubstr("text Canvas/Field/Typed \"<sprite=1> {0}\""));
    EXPECT_THAT(screen, HasSubstr("slider Canvas/Volume 0.75"));
    EXPECT_EQ(game.Where("Mark"), Vec3(1160, 240, 0));
    EXPECT_EQ(game.WaitForExit(), EXIT_SUCCESS);
}

TEST_F(Driver, RefusesWhatAPlayerCouldNotDoAndEndsInFailure) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap Covered", "is covered by Canvas/Lid"},
        {"tap Disabled", "is disabled"},
        {"tap \"مرحبا\"", "is disabled"},
        {"tap Hidden", "is not visible"},
        {"tap ree", "is not visible"},
        {"type hello", "no field has the keyboard"},
        {"until gone Free 1", "within 1 s"},
        {"wait soon", "must be a number"},
        {"pref Nothing", "nothing is stored"},
        {"dance", "there is no command"},
    };
    for (const auto& [command, error] : cases) {
        EXPECT_THAT(game.Try(command).error, HasSubstr(error)) << command;
    }
    EXPECT_EQ(game.WaitForExit(), EXIT_FAILURE);
}

TEST_F(Driver, ASecondGameOnTheSameDataFolderIsRefused) {
    game.Run("wait 0");
    DrivenGame second(folder / "player", {"--scene", "Controls"});
    EXPECT_EQ(second.WaitForExit(), EXIT_FAILURE);
    EXPECT_THAT(second.Log(), HasSubstr("another game is running"));
}

TEST(DriverSound, TellsAndRecordsWhatIsHeard) {
    const TempDir folder;
    folder.Write("content/scenes/Beep.yaml", "children: [{AudioSource: {clip: countdown, playOnEnable: true}}]");
    DrivenGame game(folder / "player",
                    {"--scene", "Beep", "--content", folder / "content", "--record", folder / "heard.wav"});
    EXPECT_EQ(game.Run("until audible countdown 0\nsounds\nwait 2\nsounds"), "countdown");
    ASSERT_EQ(game.WaitForExit(), EXIT_SUCCESS);

    const Sound heard = DecodeWav(ReadWholeFile(folder / "heard.wav").value(), "heard.wav");
    EXPECT_NEAR(heard.Frames(), 2 * kSampleRate, kSampleRate / 10);
    EXPECT_GT(std::ranges::max(heard.samples), kFullScale / 10);
}

} // namespace
} // namespace strivane::test
