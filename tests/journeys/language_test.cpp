#include "support/journey_steps.h"

#include <gtest/gtest.h>

namespace strivane::test {
namespace {

TEST(LanguageJourneyLong, EachButtonOfThePickerTurnsTheQuitPromptToItsLanguage) {
    struct Choice {
        std::string button;
        std::string stored;
        std::string no;
    };
    const Choice choices[] = {{"arabicButton", "Ar", "لا"},   {"turkishButton", "Tr", "Hayır"},
                              {"frenchButton", "Fr", "Non"},  {"germanButton", "De", "Nein"},
                              {"spanishButton", "Es", "No"},  {"portuguesButton", "Pt", "Não"},
                              {"russianButton", "Ru", "Нет"}, {"englishButton", "En", "No"}};
    const TempDir folder;
    const TestServer server(kNoTutorials);

    for (const Choice& choice : choices) {
        SCOPED_TRACE(choice.button);
        DrivenGame game(folder / choice.stored, On(server));
        game.Run("fits\n tap PrivacyBtn\n fits\n tap " + choice.button + "\n until scene Main\n fits");
        CreateProfile(game, choice.button);
        ClaimStarterGift(game);
        game.Run("fits\n back\n until visible SharedMessage 1\n fits");
        game.Run("tap \"" + choice.no + "\"\n until gone SharedMessage 1");
        game.Run("match Game friend A1\n wait 1\n fits\n tap CancelButton\n until scene Main 1\n match Game\n fits");
        EXPECT_EQ(game.Pref("Language"), choice.stored);
    }
}

} // namespace
} // namespace strivane::test
