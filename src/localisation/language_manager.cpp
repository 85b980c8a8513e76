/*
 * Loads the JSON table of the chosen language, answers key lookups from it, and steers a change of
 * language. A lookup finds the entry, fills in its parameters and rewrites the text, with a
 * separate path for Arabic; the forms that take a field also set its font and direction. Labels
 * that pass themselves to a lookup are remembered in `TextChangers`, which a change walks to
 * refresh them. `language` must be set before a change starts, since loading and rewriting both
 * read it.
 */
#include "localisation/language_manager.h"

#include "core/const_variable.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "core/logger.h"
#include "core/startup/initialize_game.h"
#include "core/startup/start_slider.h"
#include "localisation/localised_components.h"
#include "localisation/text_rewriting.h"
#include "menus/main_ui.h"
#include "platform/data/resources.h"
#include "platform/scene/world.h"
#include "platform/text/arabic.h"
#include "platform/text/utf8.h"
#include "platform/ui/text.h"
#include "wire/json.h"

#include <fmt/core.h>

#include <algorithm>

namespace strivane {
namespace {

using Enums::LanguageSymbol;
namespace Logger = KovatrimCore::Logger;

constexpr std::size_t kMostParameters = 4;

// The older system has four tables, so French, for example, falls back to English here while its
// newer table is still loaded under its own name.
KovatrimEnums::Language OlderTableFor(LanguageSymbol language) {
    switch (language) {
    case LanguageSymbol::Ar:
        return KovatrimEnums::Language::Ar;
    case LanguageSymbol::De:
        return KovatrimEnums::Language::Du;
    case LanguageSymbol::Tr:
        return KovatrimEnums::Language::Tr;
    default:
        return KovatrimEnums::Language::En;
    }
}

bool IsOverlayTutorialDue() {
    const GameManager& game = *GameManager::instance;
    return DataInitialize::Get().SettingGame.IsTutorial && !game.IsInGameTutorial && game.IsUITutorial;
}

} // namespace

LanguageManager& LanguageManager::Get() {
    return *GameManager::instance->LanguageManager;
}

// With no stored setting the language is English. A stored name that does not parse ends up as
// `None`, is reported, and is replaced by English before the tables are loaded.
void LanguageManager::OnCreated() {
    const char* key = ConstVariable::FilesSetting::Language;
    const std::string stored = GameManager::Scurity.ReadText(key).value_or("En");
    language = ParseEnum<LanguageSymbol>(stored).value_or(LanguageSymbol::None);
    if (language == LanguageSymbol::None) {
        ScurityCore::ReportUnreadable(key, "a language");
        language = LanguageSymbol::En;
    }
    LoadJason();
}

void LanguageManager::LoadJason() {
    GameManager::instance->LanguageSystem.Initialize(OlderTableFor(language));
    // Cleared before reading, so a missing or damaged file leaves an empty table and not the
    // previous language's texts.
    languageClass = {};

    const std::string_view name = NameOf(language);
    const std::optional<std::string> text = Resources::Get().TryRead(fmt::format("LanguageSystem/{}.json", name));
    if (!text) {
        Logger::LogWarning(fmt::format(R"(The file {0} not found in the path "Resources/LanguageSystem/{0}")", name));
    } else if (auto table = FromJson<LanguageClass>(*text)) {
        languageClass = std::move(*table);
        Logger::Log(fmt::format("{} language data loaded", name));
    } else {
        Logger::LogWarning(fmt::format(R"(JSON file {0} with path "Resources/LanguageSystem/{0}" has no data )", name));
    }
}

void LanguageManager::SaveJason() const {
    Logger::LogError("Saving language locked");
}

// A missing key empties the field, unlike in `TextChanger`, which keeps the old text.
void LanguageManager::Fill(ui::Text& field, std::string_view key, Parameters parameters) {
    field.SetText(GetText(field, key, nullptr, parameters));
}

std::string LanguageManager::GetText(std::string_view key, Parameters parameters) {
    return GetText(key, nullptr, parameters);
}

std::string LanguageManager::GetText(ui::Text& field, std::string_view key, Parameters parameters) {
    return GetText(field, key, nullptr, parameters);
}

std::string LanguageManager::GetText(std::string_view key, TextChanger* textChanger, Parameters& parameters) {
    const LanguageKey* entry = Find(key);
    if (entry == nullptr) {
        return {};
    }
    // A label is listed once however often it asks. The early return above means that a failed
    // lookup does not list it.
    if (textChanger != nullptr && std::ranges::count(TextChangers, Handle(textChanger)) == 0) {
        TextChangers.emplace_back(textChanger);
    }
    // Shaping comes before reversing, because the joined form of an Arabic letter depends on its
    // neighbours in reading order.
    std::string text = WithParameters(entry->Value, parameters);
    return language == LanguageSymbol::Ar ? ReverseText(ShapeArabic(text)) : RewriteText(std::move(text));
}

std::string LanguageManager::GetText(ui::Text& field, std::string_view key, TextChanger* textChanger,
                                     Parameters& parameters) {
    std::string text = GetText(key, textChanger, parameters);
    // The font and direction are set even when the key was not found and the text is empty.
    SetText(field);
    return language == LanguageSymbol::Ar ? RewriteReversedArabic(std::move(text)) : text;
}

// Takes the first match if a key occurs twice. The pointer leads into `languageClass`, so it must
// not be kept across `LoadJason`.
const LanguageManager::LanguageKey* LanguageManager::Find(std::string_view key) const {
    const auto found = std::ranges::find(languageClass.LanguageKeys, key, &LanguageKey::Key);
    return found == languageClass.LanguageKeys.end() ? nullptr : &*found;
}

std::string LanguageManager::WithParameters(const std::string& value, Parameters& parameters) const {
    // With no parameters, or with five or more, the value is returned unprocessed, so placeholders
    // and doubled braces stay as written.
    if (parameters.empty() || parameters.size() > kMostParameters) {
        return value;
    }
    for (std::string& parameter : parameters) {
        // A parameter containing "FR." that is no key stays as it is, and a value found here is
        // not looked up again.
        if (const LanguageKey* entry = parameter.find("FR.") != std::string::npos ? Find(parameter) : nullptr) {
            parameter = entry->Value;
        }
    }
    return FillPlaceholders(value, parameters);
}

void LanguageManager::SetText(ui::Text& field) const {
    // The language chooses the family alone: a text keeps the weight that the theme or the screen gave it.
    if (language != LanguageSymbol::En) {
        field.SetFont(field.GetFont().InFamilyOf(GetFont()));
    }
    // Set for every language, so that a field goes back to left-to-right after Arabic.
    field.SetRightToLeft(language == LanguageSymbol::Ar);
}

const Font& LanguageManager::GetFont() const {
    switch (language) {
    case LanguageSymbol::Ar:
        return ArabicFontAsset;
    case LanguageSymbol::Ru:
        return RussianFontAsset;
    case LanguageSymbol::Tr:
        return TurkishFontAsset;
    case LanguageSymbol::Fr:
    case LanguageSymbol::Es:
    case LanguageSymbol::De:
    case LanguageSymbol::Pt:
        return LatinFontAsset;
    default:
        return DefaultFontAsset;
    }
}

std::string LanguageManager::ReverseText(std::string_view text) {
    return ReverseCharacters(text);
}

void LanguageManager::RemoveChanger(const TextChanger& textChanger) {
    std::erase_if(TextChangers, [&](const Handle<TextChanger>& listed) { return listed.Id() == textChanger.Id(); });
}

void LanguageManager::ChangeLanguage() {
    Run(Changinglanguage());
}

// Outside the main scene the change waits one frame, reloads, refreshes and lets the start-up go
// on. In the main scene it first waits for the menu to exist, since the menu has to rebuild its
// tutorial.
Task LanguageManager::Changinglanguage() {
    if (World::SceneName() != ConstVariable::Scenes::MainScene) {
        co_await NextFrame();
        LoadJason();
        RefreshTexts();
        StartGame();
        co_return;
    }

    co_await Until([] { return MainUIScript::instance; });
    // The overlay looks its texts up as it is built, so the table comes first.
    LoadJason();
    MainUIScript::instance->ReloadUITutorial();
    if (PlayTextScript::instance) {
        PlayTextScript::instance->SetSprite();
    }
    // If the overlay tutorial is due, the refresh waits until its manager exists. The wait also
    // ends if the menu goes away, so that the task cannot hang on it.
    co_await Until(
        [] { return !IsOverlayTutorialDue() || !MainUIScript::instance || MainUIScript::instance->UiTutorialManager; });
    RefreshTexts();
}

void LanguageManager::RefreshTexts() {
    // Walks a copy, because `ChangeText` calls `GetText`, which may append to `TextChangers` and
    // invalidate the iterators.
    for (const Handle<TextChanger>& changer : std::vector(TextChangers)) {
        changer->ChangeText();
    }
    LanguageChanged.Raise();
}

// Does nothing in other scenes, so `Changinglanguage` can call it without checking where it is.
void LanguageManager::StartGame() const {
    if (World::SceneName() == ConstVariable::Scenes::Entry && InitializeGame::instance->SliderToStart) {
        InitializeGame::instance->SliderToStart->StartGame();
    }
}

} // namespace strivane
