/*
 * Taps five follow buttons against a test server whose title data sets the payment to 40, and
 * compares the stored gold and the stored paid mark after each tap. The test keeps its own running
 * total and raises it only where a payment is due. With three paying rows the journey ends 120
 * above the gold read at its start.
 */
#include "support/journey_steps.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>

namespace strivane::test {
namespace {

using testing::HasSubstr;

TEST(FollowJourney, EachPageWithAnAddressPaysOnceAndOneWithoutNeverDoes) {
    const struct {
        const char* button;
        const char* paidKey;
        bool pays;
    } cases[] = {
        {"FacebookURL", "FaceBookButton", true}, {"InstagramURL", "InstagramButton", false},
        {"TwitterURL", "TwitterButton", true},   {"YoutubURL", "YouTubeButton", false},
        {"DiscordURL", "DiscordButton", true},
    };
    TempDir folder;
    TestServer server(
        "titleData: {IsTutorial: 0, FollowButtonValue: 40, FollowInstagramButton: '0', FollowYouTubButtton: ''}");
    DrivenGame game(folder / "player", On(server));
    ReachMenu(game, "Mira");
    int gold = std::stoi(game.Pref("Gold"));

    // Twice in each of two openings of the panel.
    for (const int opening : {1, 2}) {
        game.Run("tap FollowButton\n fits");
        for (const auto& [button, paidKey, pays] : cases) {
            for (const int tap : {1, 2}) {
                SCOPED_TRACE(testing::Message() << button << " in opening " << opening << ", tap " << tap);
                const std::string error = game.Try(std::string("tap ") + button).error;
                // Only the first tap in the first opening may succeed. The second opening proves
                // that the payment is remembered beyond the life of the panel.
                if (pays && opening == 1 && tap == 1) {
                    EXPECT_EQ(error, "");
                    gold += 40;
                } else {
                    EXPECT_THAT(error, Not(testing::IsEmpty()));
                }
                game.Run("wait 0.5");
                // Compared after refused taps too, so a tap that reports an error and still pays
                // is caught.
                EXPECT_EQ(std::stoi(game.Pref("Gold")), gold);
                if (pays) {
                    EXPECT_EQ(game.Pref(paidKey), "1");
                } else {
                    EXPECT_THAT(game.Try(std::string("pref ") + paidKey).error, HasSubstr("nothing is stored"));
                }
            }
        }
        game.Run("back\n until gone FollowUI 1");
    }
}

} // namespace
} // namespace strivane::test
