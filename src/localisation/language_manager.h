#pragma once

#include "core/enums.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/text/font.h"

namespace strivane {

namespace ui {
class Text;
}
class TextChanger;

/// Turns language keys into texts of the chosen language, and refreshes the bound labels when that changes.
class LanguageManager : public Component {
public:
    struct LanguageKey {
        int ID = 0;
        std::string Key;
        std::string Value;

        STRIVANE_FIELDS(LanguageKey, ID, Key, Value)
    };

    /// A table; its resource is "LanguageSystem/En.json" and so on.
    struct LanguageClass {
        std::vector<LanguageKey> LanguageKeys;

        STRIVANE_FIELDS(LanguageClass, LanguageKeys)
    };

    /// At most four. One that is itself a key with "FR." in it stands for that key's value. Wrap text from outside,
    /// such as a player's name, in LiteralText.
    using Parameters = std::vector<std::string>;

    /// Short for `*GameManager::instance->LanguageManager`.
    static LanguageManager& Get();

    Enums::LanguageSymbol language = Enums::LanguageSymbol::En;
    LanguageClass languageClass;
    std::vector<Handle<TextChanger>> TextChangers;
    Font DefaultFontAsset;
    Font RussianFontAsset;
    Font LatinFontAsset;
    Font ArabicFontAsset;
    Font TurkishFontAsset;
    /// After the bound labels were refreshed: for a screen whose code fills texts that stay on show.
    Event<> LanguageChanged;

    /// Shows a key's text in a field, in the language's font and direction. This is what most callers want.
    void Fill(ui::Text& field, std::string_view key, Parameters parameters = {});

    /// The plain form; empty for a key that the table lacks. Arabic comes shaped and reversed, without sprite tags.
    std::string GetText(std::string_view key, Parameters parameters = {});
    /// The form for a field, which gets the font and the direction; the caller puts the text in.
    std::string GetText(ui::Text& field, std::string_view key, Parameters parameters = {});
    /// The same two, which also register `textChanger` (may be null) when the key is found, and leave the looked-up
    /// parameters in the caller's list.
    std::string GetText(std::string_view key, TextChanger* textChanger, Parameters& parameters);
    std::string GetText(ui::Text& field, std::string_view key, TextChanger* textChanger, Parameters& parameters);

    /// Gives the field the family of the language's font, in the weight that the field has, and its direction.
    /// English leaves the font as it is.
    void SetText(ui::Text& field) const;
    const Font& GetFont() const;
    static std::string ReverseText(std::string_view text);

    /// Loads the table of `language`, and the older table that goes with it.
    void LoadJason();
    void SaveJason() const;
    void RemoveChanger(const TextChanger& textChanger);

    /// Starts to change over to `language`.
    void ChangeLanguage();
    /// In "Entry", goes on with the start-up.
    void StartGame() const;

    void OnCreated() override;

    STRIVANE_FIELDS(LanguageManager, DefaultFontAsset, RussianFontAsset, LatinFontAsset, ArabicFontAsset,
                    TurkishFontAsset)

private:
    const LanguageKey* Find(std::string_view key) const;
    std::string WithParameters(const std::string& value, Parameters& parameters) const;
    Task Changinglanguage();
    void RefreshTexts();
};

} // namespace strivane
