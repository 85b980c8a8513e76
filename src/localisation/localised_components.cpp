/*
 * Puts localised texts and pictures on the objects that carry these components. `TextChanger`
 * registers with the language manager through its lookup and is called back on a change; the
 * others set their content from their own start, enable or `SetSprite` calls.
 */
#include "localisation/localised_components.h"

#include "core/game_manager.h"
#include "economy/economy_script.h"
#include "localisation/language_manager.h"
#include "platform/text/arabic.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace strivane {

using Enums::LanguageSymbol;

void TextChanger::OnCreated() {
    text = GetObject().Require<ui::Text>();
    // Kept before any language replaces the font, so that English can bring it back.
    _oldFont = text->GetFont();
}

void TextChanger::OnDestroyed() {
    // `LanguageManager::Get` dereferences both handles, and either may already be gone when this
    // label is destroyed.
    if (GameManager::instance && GameManager::instance->LanguageManager) {
        LanguageManager::Get().RemoveChanger(*this);
    }
}

void TextChanger::ChangeText() {
    LanguageManager& languages = LanguageManager::Get();
    if (languages.language == LanguageSymbol::None) {
        return;
    }
    LanguageManager::Parameters none;
    std::string translated = languages.GetText(*text, Key, this, none);
    // The manager leaves the font alone for English, so a label changing from Arabic to English
    // would otherwise keep the Arabic family.
    if (languages.language == LanguageSymbol::En) {
        text->SetFont(_oldFont);
    }
    if (!translated.empty()) {
        text->SetText(std::move(translated));
    }
}

void TextSupportTextChanger::OnEnabled() {
    thisText = GetObject().Get<ui::Text>();
    if (thisText) {
        thisText->SetText(EconomyScript::RetrunKeyFromDisplayName(type, *thisText));
    }
}

void KovatrimElementLanguage::OnEnabled() {
    GameManager::instance->LanguageSystem.Translate(GetObject().Require<ui::Text>(), Key);
}

void ArabicTextWriter::OnStart() {
    GetObject().Require<ui::Text>().SetText(ShapeArabic(TheArabicText, {.indicDigits = true}));
}

void PlayTextScript::SetSprite() {
    const LanguageSymbol language = LanguageManager::Get().language;
    // Languages other than Turkish and Arabic share the English picture.
    GetObject().Require<ui::Image>().picture = language == LanguageSymbol::Tr   ? spriteTurkish
                                               : language == LanguageSymbol::Ar ? spriteArabic
                                                                                : spriteEnglish;
}

} // namespace strivane
