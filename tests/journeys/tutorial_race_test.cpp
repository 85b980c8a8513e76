#include "support/journey_steps.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <random>

namespace strivane::test {
namespace {

using testing::HasSubstr;
using testing::Not;

class TutorialRace : public testing::Test {
protected:
    static void ExpectToStayInTheMenu(DrivenGame& game) {
        game.Run("until scene Main\n wait 3\n until scene Main 0.1");
        EXPECT_EQ(game.Pref("IsInGameTutorial"), "0");
    }

    TempDir folder;
    TestServer server;
    std::filesystem::path player = folder / "player";
};

TEST_F(TutorialRace, StartsOverAfterACrashWaitsAtEachLessonIsWonAndNeverReturns) {
    DrivenGame crashing(player, On(server));
    PassFirstScreens(crashing);
    crashing.Run("until tappable LeftMessage/ok\n tap LeftMessage/ok\n until tappable RightMessage/ok");
    crashing.Kill();

    {
        DrivenGame game(player, On(server));
        float botLead = 0;
        PlayTutorialRace(game, [&] {
            const float place = game.Where("FollowCamera").z;
            game.Run("wait 2\n fits");
            EXPECT_NEAR(game.Where("FollowCamera").z, place, 1) << "the race waits for the player";
            // The bot is the first runner of the scene.
            botLead = place - game.Where("PlayerContainer").z;
        });
        EXPECT_LT(botLead, 0) << "the drone, the shield and the turbo have left it behind the camera";
        ExpectToStayInTheMenu(game);
    }
    // Only the cloud save is left to say that it is done.
    std::filesystem::remove(player / "state" / "preferences");
    DrivenGame reinstalled(player, On(server));
    PassFirstScreens(reinstalled);
    ExpectToStayInTheMenu(reinstalled);
}

TEST_F(TutorialRace, ARaceLeftInTheMiddleOfALessonLeavesNoPauseBehind) {
    DrivenGame game(player, On(server));
    PassFirstScreens(game);
    game.Run(
        "until tappable LeftMessage/ok\n tap LeftMessage/ok\n until tappable RightMessage/ok\n tap RightMessage/ok");
    game.Run("until visible Hand/right");
    // The lesson holds the game still. Nothing that a player can tap leaves it; the driver's way to a start line
    // stands in for whatever else might end the scene then.
    game.Run("race Game\n go");
    const float start = game.Where("FollowCamera").z;
    game.Run("wait 1");
    EXPECT_LT(game.Where("FollowCamera").z, start - 3) << "the next race runs";
}

TEST_F(TutorialRace, EachBubbleSpeaksFromItsSideAndOnlyTheLastSaysOK) {
    struct Bubble {
        const char* side;
        const char* beginning;
        /// The caption of its button, or none if it waits for something else.
        const char* ok;
    };
    // In the order in which PlayTutorialRace waits: a power's bubble is seen before and after its list is opened.
    const Bubble bubbles[] = {
        {"LeftMessage", "Welcome", "Next"},
        {"RightMessage", "Keep running", "Next"},
        {"LeftMessage", "Swipe right", nullptr},
        {"RightMessage", "Now swipe left", nullptr},
        {"LeftMessage", "Swipe up", nullptr},
        {"RightMessage", "Swipe down", nullptr},
        // The first power asks for the list, and names itself once that is open; the others name themselves at once.
        {"LeftMessage", "Your rival is ahead", nullptr},
        {"LeftMessage", "Send the drone", nullptr},
        {"LeftMessage", "A drone is coming", nullptr},
        {"LeftMessage", "A drone is coming", nullptr},
        {"LeftMessage", "Fire your turbo", nullptr},
        {"LeftMessage", "Fire your turbo", nullptr},
        {"RightMessage", "Show your rival", nullptr},
        {"RightMessage", "Show your rival", nullptr},
        {"LeftMessage", "You won your first race", "OK"},
    };
    DrivenGame game(player, On(server));
    PassFirstScreens(game);
    std::size_t seen = 0;
    PlayTutorialRace(game, [&] {
        ASSERT_LT(seen, std::size(bubbles));
        const Bubble& bubble = bubbles[seen++];
        const std::string other = bubble.side == std::string_view("LeftMessage") ? "RightMessage" : "LeftMessage";
        const std::string screen = game.Run("wait 0.2\n screen");
        EXPECT_THAT(screen, HasSubstr(fmt::format("{}/txt \"{}", bubble.side, bubble.beginning))) << seen;
        EXPECT_THAT(screen, Not(HasSubstr(other + "/txt"))) << seen;
        if (bubble.ok != nullptr) {
            EXPECT_THAT(screen, HasSubstr(fmt::format("{}/ok/text \"{}\"", bubble.side, bubble.ok))) << seen;
        } else {
            EXPECT_THAT(screen, Not(HasSubstr("/ok/text"))) << seen;
        }
    });
    EXPECT_EQ(seen, std::size(bubbles));
}

TEST_F(TutorialRace, RandomTapsSwipesAndBackKeysGetThroughIt) {
    const char* const inputs[] = {"swipe left",   "swipe right",           "swipe up",
                                  "swipe down",   "tap LeftMessage/ok",    "tap RightMessage/ok",
                                  "tap btnPower", "tap btnFireSky",        "tap btnShield",
                                  "tap btnSpeed", "tap btnEmoj",           "tap Emoji3",
                                  "back",         "tap btnShowPauseMenus", "wait 0.5"};
    constexpr int kMostInputs = 10000;
    DrivenGame game(player, On(server));
    PassFirstScreens(game);
    game.Run("until scene Game");

    std::mt19937 random(1);
    for (int count = 0; count < kMostInputs && game.Pref("IsInGameTutorial") == "1"; ++count) {
        game.Try(inputs[random() % std::size(inputs)]);
    }
    ExpectToStayInTheMenu(game);
}

} // namespace
} // namespace strivane::test
