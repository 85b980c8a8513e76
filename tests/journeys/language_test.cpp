#include "support/driven_game.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace strivane::test {
namespace {

constexpr const char* kMenuWithOpenPicker = R"(
children:
  - include: Core/GameManager
    override: {SharedCanvas/LanguagePicker: {active: true}}
  - {name: Menu, MainUIScript: {}, HeaderUI: {}}
)";

TEST(LanguageJourney, EachButtonOfThePickerTurnsTheQuitPromptToItsLanguage) {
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
    folder.Write("content/scenes/Main.yaml", kMenuWithOpenPicker);

    for (const Choice& choice : choices) {
        SCOPED_TRACE(choice.button);
        DrivenGame game(folder / "player", {"--content", folder / "content", "--scene", "Main"});
        game.Run("fits\n tap " + choice.button + "\n back\n until visible SharedMessage 1\n fits");
        game.Run("tap \"" + choice.no + "\"\n until gone SharedMessage 1");
        EXPECT_EQ(game.Pref("Language"), choice.stored);
    }
}

} // namespace
} // namespace strivane::test
