/*
 * Picks each of eight languages in a new game, then walks through the profile, the starter gift,
 * the quit prompt and a friend's room, checking at many stops that the screen fits. The translated
 * "no" on the quit prompt shows that the choice took effect, and the stored code is compared at
 * the end.
 */
#include "support/journey_steps.h"

#include <boost/algorithm/string/trim.hpp>
#include <fmt/core.h>
#include <gtest/gtest.h>

namespace strivane::test {
namespace {

TEST(LanguageJourneyLong, EachButtonOfThePickerTurnsTheQuitPromptToItsLanguage) {
    struct Choice {
        std::string button;
        std::string stored;
        std::string no;
    };
    // Spanish and English share the word "No", so for these two only the stored code tells the
    // languages apart.
    const Choice choices[] = {{"arabicButton", "Ar", "لا"},   {"turkishButton", "Tr", "Hayır"},
                              {"frenchButton", "Fr", "Non"},  {"germanButton", "De", "Nein"},
                              {"spanishButton", "Es", "No"},  {"portuguesButton", "Pt", "Não"},
                              {"russianButton", "Ru", "Нет"}, {"englishButton", "En", "No"}};
    const TempDir folder;
    const TestServer server(kNoTutorials);

    for (const Choice& choice : choices) {
        SCOPED_TRACE(choice.button);
        // The code doubles as the folder name, which gives each language a player who has not
        // chosen one yet.
        DrivenGame game(folder / choice.stored, On(server));
        game.Run("fits\n tap PrivacyBtn\n fits\n tap " + choice.button + "\n until scene Main\n fits");
        CreateProfile(game, choice.button);
        ClaimStarterGift(game);
        game.Run("fits\n back\n until visible SharedMessage 1\n fits");
        game.Run("tap \"" + choice.no + "\"\n until gone SharedMessage 1");
        // A friend's room waits for them, with a way out.
        const std::string friendId = server.NewPlayer().id;
        server.Befriend(boost::trim_copy(game.Run("id")), friendId);
        game.Run(fmt::format("match Game friend {}\n wait 1\n fits\n tap CancelButton\n until scene Main 1\n match "
                             "Game\n fits",
                             friendId));
        EXPECT_EQ(game.Pref("Language"), choice.stored);
    }
}

} // namespace
} // namespace strivane::test
