/*
 * Plays through the tutorial bubbles laid over the menus, the loadout, the league screen and the
 * race results, and checks that a list is shown once, starts over after a crash and comes to an
 * end under random input. Arrive takes a fresh player to the starter gift; from there a test opens
 * a screen, reads its list with Read and uses ExpectSilence to show that nothing follows. The
 * player folder outlives the games started on it, so a later DrivenGame goes on from the stored
 * preferences. There a flag such as IsPower is "1" while its list is due and "0" once it is done.
 */
#include "support/journey_steps.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <random>

namespace strivane::test {
namespace {

using testing::HasSubstr;

constexpr const char* kBubble = "UITutorialManager/Message";

class Overlay : public testing::Test {
protected:
    /// From a fresh data folder to the starter gift.
    static void Arrive(DrivenGame& game) {
        PassFirstScreens(game);
        PlayTutorialRace(game);
        CreateProfile(game, "Mira");
    }

    /// Reads one bubble for each of these beginnings, and then there is no other.
    static void Read(DrivenGame& game, std::initializer_list<const char*> beginnings) {
        // The back key is pressed while the bubble is open, and the bubble must still be in the
        // screen listing afterwards. The pattern opens a quote without closing it, so "Visit"
        // matches any text that begins with that word.
        for (const char* beginning : beginnings) {
            EXPECT_THAT(game.Run("until tappable Message/ok\n back\n fits\n screen"),
                        HasSubstr(fmt::format("txt \"{}", beginning)));
            game.Run("tap Message/ok");
        }
        ExpectSilence(game);
    }

    // These six bubbles are also counted in ACrashAtAnyStepOfEitherTutorialLetsThePlayerGoOn; a
    // change to the list has to be made in both places.
    static void ReadMainList(DrivenGame& game) {
        Read(game, {"Keep racing", "This is your gold", "Diamonds", "Come back", "Visit", "Tap here"});
    }

    static void ExpectSilence(DrivenGame& game) {
        // Gives a bubble that is still due the time to appear; without the wait the checks could
        // pass too early.
        game.Run("wait 2");
        EXPECT_FALSE(game.Shows(kBubble));
        EXPECT_FALSE(game.Shows("UITutorialManager/bg"));
    }

    /// From the league screen through a race against the bot, and back. Tells whether it was won.
    static bool Race(DrivenGame& game, bool steered, const std::function<void(bool won)>& atResult) {
        game.Run(fmt::format("autopilot {}\n tap PlayNowButton\n wait 1", steered ? "on" : "off"));
        // This button and BaseButton do not turn up before every race, so they are looked for and
        // not waited for.
        if (game.Shows("\"Continue\"")) {
            game.Run("tap \"Continue\"\n wait 1");
        }
        if (game.Shows("BaseButton")) {
            game.Run("tap BaseButton");
        }
        game.Run("until scene SyncScean\n until visible Result 600");
        // Try hands back the error where Run would fail the test: a winner's sprite that cannot be
        // found means a loss.
        const bool won = game.Try("where SpriteStatusPlayer/WinnerBGSprite").error.empty();
        // Called while the result is still on the screen, since its bubbles have to be read before
        // HomeBtn is tapped.
        atResult(won);
        game.Run("until tappable HomeBtn\n tap HomeBtn\n until scene Main\n wait 1");
        return won;
    }

    TempDir folder;
    std::filesystem::path player = folder / "player";
};

TEST_F(Overlay, ANewPlayerIsShownEachListOnce) {
    TestServer server;
    {
        DrivenGame game(player, On(server));
        Arrive(game);
        game.Run("until visible Hand/Image\n fits\n tap RewardButton");
        ReadMainList(game);

        // Back is pressed while the hand is showing and must not end the list; dragging the drone
        // into its slot does.
        game.Run("tap Shop/PowerButton\n until visible PressHand/hand\n back\n fits\n drag DronPlaces Slot0");
        ExpectSilence(game);
        game.Run("back\n tap OnlineModeButton");
        Read(game, {"Race other players", "This is your league", "Practise"});
        EXPECT_EQ(game.Pref("IsUITutorial"), "0");

        constexpr int kMostRaces = 20;
        bool hasWon = false;
        bool hasLost = false;
        // Races until there has been both a win and a loss, at most 20 times. The autopilot steers
        // up to the first win; after that the runner is left to itself so that it loses.
        for (int race = 0; race < kMostRaces && !(hasWon && hasLost); ++race) {
            Race(game, !hasWon, [&](bool won) {
                // exchange sets the flag and returns its old value. The first win gives false and
                // its list is read; a second win gives true and must be silent.
                if (std::exchange(won ? hasWon : hasLost, true)) {
                    ExpectSilence(game);
                } else if (won) {
                    Read(game, {"Each win", "These points", "A loss costs"});
                } else {
                    Read(game, {"Keep racing"});
                }
            });
        }
        EXPECT_EQ(game.Pref("IsInGameUITutorial"), "0");
    }

    // Without its preferences the device has forgotten the flags, yet they must all read "0" again
    // after the login.
    std::filesystem::remove(player / "state" / "preferences");
    DrivenGame reinstalled(player, On(server));
    PassFirstScreens(reinstalled);
    ReturnToMenu(reinstalled);
    for (const char* flag : {"IsMain", "IsPlay", "IsClaim", "IsPower", "IsWin", "IsLose", "IsUITutorial"}) {
        EXPECT_EQ(reinstalled.Pref(flag), "0") << flag;
    }
    ExpectSilence(reinstalled);
}

TEST_F(Overlay, AListCutShortStartsOverAndNeitherAHiddenTargetNorATapStopsIt) {
    TestServer server("titleData: {FollowButton: 0}");
    DrivenGame crashing(player, On(server));
    Arrive(crashing);
    // Reads one bubble and crashes at the next. ReadMainList below expects the list from its first
    // bubble again.
    crashing.Run("tap RewardButton\n until tappable Message/ok\n tap Message/ok\n wait 5");
    crashing.Kill();

    DrivenGame game(player, On(server));
    ReturnToMenu(game);
    EXPECT_FALSE(game.Shows("FollowButton"));
    // The list must leave the button exactly where it was.
    const Vec3 place = game.Where("OnlineModeButton");
    ReadMainList(game);
    EXPECT_EQ(game.Where("OnlineModeButton"), place);

    // Leaves the screen after 0.2 seconds, which drops the list without finishing it: the hand
    // must appear at the next visit. There a plain tap on the drones is enough to finish it.
    game.Run("tap Shop/PowerButton\n wait 0.2\n back");
    ExpectSilence(game);
    game.Run("tap Shop/PowerButton\n until visible PressHand/hand\n tap DronPlaces");
    ExpectSilence(game);
    EXPECT_EQ(game.Pref("IsPower"), "0");
}

TEST_F(Overlay, TheLoadoutsListBringsTheDroneBackIntoViewThoughTheListWasScrolledAway) {
    TestServer server;
    DrivenGame game(player, On(server));
    Arrive(game);
    game.Run("tap RewardButton");
    ReadMainList(game);
    // DownButton scrolls the drones away before the hand appears; the drag works only if the list
    // has brought them back.
    game.Run("tap Shop/PowerButton\n tap DownButton\n until visible PressHand/hand\n wait 1\n drag DronPlaces Slot0");
    ExpectSilence(game);
    EXPECT_EQ(game.Pref("IsPower"), "0");
}

using OverlayLong = Overlay;

// The alias gives this test a suite name of its own, by which it can be filtered apart from the
// others.
TEST_F(OverlayLong, ACrashAtAnyStepOfEitherTutorialLetsThePlayerGoOn) {
    struct Crash {};
    TestServer server;
    std::optional<DrivenGame> game(std::in_place, player, On(server));
    PassFirstScreens(*game);
    // Crashes at the first step of a stretch, then at the second, and so on until the stretch has been played whole.
    const auto survive = [&](const std::function<void(const std::function<void()>& atStep)>& stretch) {
        for (int fatalStep = 0;; ++fatalStep) {
            try {
                // The counter is shared because copies of a std::function must count down
                // together. With fatalStep 2 it reads 2, 1 and 0, so the third step throws. Once a
                // stretch has fewer steps than that, it runs to its end and the loop returns.
                stretch([steps = std::make_shared<int>(fatalStep)] { (*steps)-- == 0 ? throw Crash() : void(); });
                return;
            } catch (const Crash&) {
                game->Kill();
                game.emplace(player, On(server));
            }
        }
    };
    // Plays one list from the menu, crashing at every bubble in turn. The crash comes before the
    // answer, so the list is still unfinished and must be shown again. Six steps make seven
    // attempts: six crashes and one whole run.
    const auto list = [&](const char* opening, int steps, const char* answer) {
        survive([&](const std::function<void()>& atStep) {
            ReturnToMenu(*game);
            game->Run(opening);
            for (int step = 0; step < steps; ++step) {
                game->Run(fmt::format("until visible {}", kBubble));
                atStep();
                game->Run(answer);
            }
            game->Run("wait 2");
        });
    };

    survive([&](const std::function<void()>& atStep) { PlayTutorialRace(*game, atStep); });
    CreateProfile(*game, "Mira");
    // "wait 0" opens nothing, as this list and the next appear in the menu by themselves.
    list("wait 0", 1, "tap RewardButton");
    list("wait 0", 6, "tap Message/ok");
    list("tap Shop/PowerButton", 1, "drag DronPlaces Slot0");
    game->Run("back");
    list("tap OnlineModeButton", 3, "tap Message/ok");
    EXPECT_EQ(game->Pref("IsUITutorial"), "0");
}

TEST_F(Overlay, RandomTapsAndBackKeysGetThroughTheMenusLists) {
    const char* const inputs[] = {"tap Message/ok",
                                  "tap RewardButton",
                                  "tap TopBar/StoreButton",
                                  "tap DailyGiftButton",
                                  "tap FollowButton",
                                  "tap OnlineModeButton",
                                  "tap Shop/PowerButton",
                                  "tap GroupLegaButton",
                                  "tap DronPlaces",
                                  "drag DronPlaces Slot1",
                                  "tap SettingButton",
                                  "back",
                                  "wait 0.3",
                                  "tap \"No\""};
    constexpr int kMostInputs = 10000;
    TestServer server;
    DrivenGame game(player, On(server));
    Arrive(game);

    const auto isDue = [&](const char* flag) { return game.Pref(flag) == "1"; };
    // A fixed seed and a plain remainder give the same inputs on every run and with every standard
    // library.
    std::mt19937 random(1);
    int count = 0;
    for (; count < kMostInputs && std::ranges::any_of(std::array{"IsClaim", "IsMain", "IsPlay", "IsPower"}, isDue);
         ++count) {
        // Many inputs aim at something that is not on the screen at that moment, so their errors
        // are ignored.
        game.Try(inputs[random() % std::size(inputs)]);
    }
    // Reaching the limit means that some list could not be finished.
    EXPECT_LT(count, kMostInputs);
    ExpectSilence(game);
}

} // namespace
} // namespace strivane::test
