/*
 * Checks how texts are looked up, filled, rewritten and shown in the chosen language, in the
 * current table and in the older one. Some tests put a small table of their own into the manager
 * and set its language directly, which tests the rewriting alone. Others go through the picker,
 * the stored preference or a content file and so cover loading, bound labels and restarts.
 */
#include "game_support/game_fixture.h"
#include "localisation/language_manager.h"
#include "localisation/language_ui.h"
#include "platform/text/markup.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

#include <gmock/gmock.h>

namespace strivane {
namespace {

using Enums::LanguageSymbol;
using testing::HasSubstr;
using testing::Not;

class Languages : public test::GameFixture {
protected:
    /// Looks up a key that has this value.
    std::string Show(std::string value, LanguageManager::Parameters parameters = {}) {
        // Replaces the whole table, so a test does not depend on the shipped texts. "Key" stands
        // in it twice to show that the first entry wins: "late" must never appear.
        languages.languageClass.LanguageKeys = {{1, "Key", std::move(value)}, {2, "FR.Yes", "yes"}, {3, "Key", "late"}};
        return languages.GetText(field, "Key", std::move(parameters));
    }

    LanguageManager& languages = LanguageManager::Get();
    ui::Text& field = Spawn("{Text: {}}").Require<ui::Text>();
};

TEST_F(Languages, ValuesAreFilledAndRewritten) {
    struct Case {
        const char* value;
        LanguageManager::Parameters parameters;
        const char* shown;
    };
    // The rules at the edges: a placeholder without a parameter stays, five parameters fill
    // nothing, and inserted text is not filled again, so a parameter "{1}" is shown as it is. A
    // parameter FR.Yes is itself translated, while an unknown one and the plain "Key" stay as
    // given. Breaks may be spelled with doubled backslashes or stray spaces, and each pair gives
    // one line break.
    const Case cases[] = {
        {"{1} and {0}", {"a", "b"}, "b and a"},
        {"{0} {1} {x}", {"a"}, "a {1} {x}"},
        {"{0}", {"1", "2", "3", "4", "5"}, "{0}"},
        {"{0} {1}", {"{1}", "b"}, "{1} b"},
        {"{0} {1} {2}", {"FR.Yes", "FR.Unknown", "Key"}, "yes FR.Unknown Key"},
        {R"(a\n\rb\r\nc\\n\\rd\ n \ re)", {}, "a\nb\nc\nd\ne"},
        {"@*^&", {}, "<sprite=0><sprite=1><sprite=2><sprite=3>"},
        {"<color = # FF0000>", {}, "<color=#FF0000>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Show(c.value, c.parameters), c.shown);
    }
    // Keys are case-sensitive, and a missing one gives an empty text.
    EXPECT_EQ(languages.GetText("key"), "");
}

TEST_F(Languages, ArabicGetsItsSpritesBreaksAndDirectionOnlyForAField) {
    // Sets only the symbol; the table is the one that Show fills in.
    languages.language = LanguageSymbol::Ar;
    const std::string shown = ReadableText(Show(R"(سلام {0} @\n\rلك؟)", {"125"}));
    EXPECT_THAT(shown, HasSubstr("125 <sprite=0>\n"));
    EXPECT_THAT(shown, Not(HasSubstr("؟")));
    EXPECT_THAT(shown, Not(HasSubstr("س"))) << "the letters are not joined";
    EXPECT_TRUE(field.IsRightToLeft());
    // The same entry, looked up without a field, keeps its plain "@".
    EXPECT_THAT(languages.GetText("Key"), Not(HasSubstr("sprite")));
}

TEST_F(Languages, ALanguageChangesTheFamilyOfATextsFontAndNeverItsWeight) {
    ui::Text& prose = Spawn("{Text: {style: prose}}").Require<ui::Text>();
    ui::Text& heading = Spawn("{Text: {style: heading}}").Require<ui::Text>();
    // German comes again after Arabic to show that a text finds its way back from the Arabic font
    // to Play, with its weight kept.
    const std::pair<LanguageSymbol, const char*> cases[] = {
        {LanguageSymbol::Fr, "Play"}, {LanguageSymbol::Es, "Play"},           {LanguageSymbol::De, "Play"},
        {LanguageSymbol::Pt, "Play"}, {LanguageSymbol::Ru, "Play"},           {LanguageSymbol::Tr, "Play"},
        {LanguageSymbol::En, "Play"}, {LanguageSymbol::Ar, "NotoSansArabic"}, {LanguageSymbol::De, "Play"},
    };
    for (const auto& [language, family] : cases) {
        SCOPED_TRACE(NameOf(language));
        languages.language = language;
        languages.SetText(prose);
        languages.SetText(heading);
        EXPECT_EQ(prose.GetFont().name, std::string(family) + "-Regular");
        EXPECT_EQ(heading.GetFont().name, std::string(family) + "-Bold");
    }
}

TEST_F(Languages, APickedLanguageReachesBoundLabelsAndTheNextRun) {
    auto& label = Spawn("{Text: {font: Play-Regular}, TextChanger: {Key: FR.MsgYes}}").Require<ui::Text>();
    auto& unknown = Spawn("{Text: {text: typed}, TextChanger: {Key: Unknown}}").Require<ui::Text>();
    // This label is destroyed before the first pick, so the language changes must cope with a
    // bound label that is gone.
    Object& destroyed = Spawn("{Text: {}, TextChanger: {Key: FR.MsgNo}}");
    LanguageUI& picker = *Game().languageUI;
    const auto pick = [&](Handle<ui::Button> button) {
        picker.Show();
        Step();
        EXPECT_FALSE(picker.closeButton->GetObject().IsActive()) << "outside the menu a language must be picked";
        button->clicked.Raise();
        Step(2);
    };
    Step();
    destroyed.Destroy();

    pick(picker.arabicButton);
    EXPECT_EQ(label.GetFont().name, "NotoSansArabic-Regular");
    // English follows Arabic on purpose: both the font and the reading direction must be undone.
    pick(picker.englishButton);
    EXPECT_EQ(label.GetFont().name, "Play-Regular");
    EXPECT_FALSE(label.IsRightToLeft());
    pick(picker.germanButton);
    EXPECT_EQ(label.GetText(), "Ja");
    // A bound label whose key is not in the table keeps the text it had.
    EXPECT_EQ(unknown.GetText(), "typed");
    EXPECT_FALSE(picker.IsShown());

    EXPECT_EQ(store.Reading("Language"), "De");
    RestartGame();
    // Asks for the manager again instead of using the reference taken before the restart.
    EXPECT_EQ(LanguageManager::Get().language, LanguageSymbol::De);
}

TEST_F(Languages, AnUnknownStoredLanguageIsEnglish) {
    // "None" is tried as well as a made-up code, as neither may leave the player without texts.
    for (const char* stored : {"Xx", "None"}) {
        store.Writing("Language", stored);
        RestartGame();
        EXPECT_EQ(LanguageManager::Get().GetText("FR.MsgYes"), "Yes");
    }
}

TEST_F(Languages, ADamagedTableIsEmptyAndReported) {
    // The empty file must be in place before UseLanguage, which loads the table.
    WriteContent("LanguageSystem/Fr.json", "");
    UseLanguage(LanguageSymbol::Fr);
    EXPECT_EQ(languages.GetText("FR.MsgYes"), "");
    EXPECT_TRUE(Logged(R"(JSON file Fr with path "Resources/LanguageSystem/Fr" has no data )"));
}

TEST_F(Languages, TheOlderTableIsThePlayersOrElseEnglish) {
    // Russian stands for a language that the older table lacks: it falls back to the English
    // "Yes".
    for (const auto& [language, yes] :
         {std::pair(LanguageSymbol::De, "Ja"), {LanguageSymbol::Tr, "Evet"}, {LanguageSymbol::Ru, "Yes"}}) {
        UseLanguage(language);
        EXPECT_EQ(Game().LanguageSystem.Translate("BN.Yes"), yes);
    }
    // Here an unknown key overwrites the field with a fixed notice, whereas GetText above returns
    // an empty text.
    Game().LanguageSystem.Translate(field, "Unknown");
    EXPECT_EQ(field.GetText(), "Not Set Localization");
}

} // namespace
} // namespace strivane
