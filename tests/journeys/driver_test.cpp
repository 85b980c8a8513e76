/*
 * Tests the driver that the other journeys rely on. Commands go to a real game, which answers with
 * text or an error, and its exit code tells whether a command was refused. The tests cover touch
 * and typing, game time, refusals, the lock on a data folder, the layout check and the recording
 * of sound. The last two write small scenes of their own, so that the expected findings are known
 * exactly.
 */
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
    // Typed text is shown as it was entered: neither the sprite tag nor the placeholder is
    // interpreted.
    EXPECT_THAT(screen, HasSubstr("text Canvas/Field/Typed \"<sprite=1> {0}\""));
    EXPECT_THAT(screen, HasSubstr("slider Canvas/Volume 0.75"));
    EXPECT_EQ(game.Where("Mark"), Vec3(1160, 240, 0));
    EXPECT_EQ(game.WaitForExit(), EXIT_SUCCESS);
}

TEST_F(Driver, ListsOnlyWhatATapWouldReachAndCountsGameTime) {
    EXPECT_EQ(game.Run("controls"), "slider Canvas/Volume 0.00\ninput Canvas/Field\nbutton Canvas/Free");
    // The waits make 2.00 seconds; start, listing and pause together add no more than 0.02.
    EXPECT_EQ(game.Run("wait 1.5\npause\nresume\nwait 0.5\nclock"), "2.02");
}

TEST_F(Driver, RefusesWhatAPlayerCouldNotDoAndEndsInFailure) {
    // The part "ree" does not find Free: a piece of a name is no match. Where a limit is given, as
    // in "until gone Free 1", the error comes once it has run out.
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
    // The game goes on answering after each refusal, but remembers it in its exit code.
    EXPECT_EQ(game.WaitForExit(), EXIT_FAILURE);
}

TEST_F(Driver, ASecondGameOnTheSameDataFolderIsRefused) {
    // The answer shows that the first game is up and holds the folder before the second one
    // starts.
    game.Run("wait 0");
    DrivenGame second(folder / "player", {"--scene", "Controls"});
    EXPECT_EQ(second.WaitForExit(), EXIT_FAILURE);
    EXPECT_THAT(second.Log(), HasSubstr("another game is running"));
}

TEST(DriverLayout, FindsWhatAPlayerWouldSeeAsBrokenAndNothingElse) {
    const TempDir folder;
    // One fault each for Edge, Tiny and Blank. Unseen is empty as well, but Cover has the same
    // centre, is larger (400 by 200 over 300 by 80) and comes later, so a player would not see it.
    folder.Write("content/scenes/Faults.yaml", R"(
children:
  - name: Canvas
    Canvas:
    children:
      - {name: Edge, position: [1000, 0], Rect: {size: [200, 120]}, Box: {colour: sky}, Button: {}}
      - {name: Tiny, position: [-600, 0], Rect: {size: [60, 60]}, Box: {colour: sky}, Button: {}}
      - {name: Blank, position: [0, 300], Rect: {size: [400, 80]}, Text: {}}
      - {name: Good, position: [-600, 300], Rect: {size: [300, 100]}, Box: {colour: green}, Button: {},
         children: [{name: Label, Text: {text: Go}}]}
      - {name: Field, position: [0, -300], Rect: {size: [600, 100]}, Box: {colour: indigo}, TextInput: {label: Typed},
         children: [{name: Typed, Text: {}}]}
      - {name: Unseen, position: [600, 300], Rect: {size: [300, 80]}, Text: {}}
      - {name: Cover, position: [600, 300], Rect: {size: [400, 200]}, Box: {colour: coral}}
)");
    DrivenGame game(folder / "player", {"--scene", "Faults", "--content", folder / "content"});
    const std::string faults = game.Try("fits").error;
    EXPECT_THAT(faults, HasSubstr("Canvas/Edge reaches off the screen"));
    EXPECT_THAT(faults, HasSubstr("Canvas/Tiny is 60 by 60, too small for a finger"));
    EXPECT_THAT(faults, HasSubstr("Canvas/Blank is empty"));
    // A sound control, an empty field that shows its hint, and a text that something covers.
    for (const char* fine : {"Good", "Typed", "Unseen"}) {
        EXPECT_THAT(faults, testing::Not(HasSubstr(fine))) << fine;
    }
}

TEST(DriverSound, TellsAndRecordsWhatIsHeard) {
    const TempDir folder;
    folder.Write("content/scenes/Beep.yaml", "children: [{AudioSource: {clip: countdown, playOnEnable: true}}]");
    DrivenGame game(folder / "player",
                    {"--scene", "Beep", "--content", folder / "content", "--record", folder / "heard.wav"});
    // A single "countdown" is the whole answer: the first listing names the clip, and after two
    // seconds the second has nothing left to name.
    EXPECT_EQ(game.Run("until audible countdown 0\nsounds\nwait 2\nsounds"), "countdown");
    // The recording is read after the game has ended, when the file is complete.
    ASSERT_EQ(game.WaitForExit(), EXIT_SUCCESS);

    const Sound heard = DecodeWav(ReadWholeFile(folder / "heard.wav").value(), "heard.wav");
    // The recording follows game time: two seconds of it, give or take a tenth of a second.
    EXPECT_NEAR(heard.Frames(), 2 * kSampleRate, kSampleRate / 10);
    // A file of the right length could still be silent, so its peak has to pass a tenth of full
    // scale.
    EXPECT_GT(std::ranges::max(heard.samples), kFullScale / 10);
}

} // namespace
} // namespace strivane::test
