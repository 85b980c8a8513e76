/*
 * Wires the language buttons to a shared selection path and marks the current choice. Choosing
 * stores the language, hands it to the language manager and closes the picker.
 */
#include "localisation/language_ui.h"

#include "core/const_variable.h"
#include "core/game_manager.h"
#include "core/widgets/taps.h"
#include "localisation/language_manager.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"

namespace strivane {
namespace {

using Enums::LanguageSymbol;

// Pairs each button with its language. Both the tap handlers and the marks are driven by this
// table, so a new button does nothing until it is added here.
constexpr std::pair<Handle<ui::Button> LanguageUI::*, LanguageSymbol> kChoices[] = {
    {&LanguageUI::englishButton, LanguageSymbol::En},   {&LanguageUI::arabicButton, LanguageSymbol::Ar},
    {&LanguageUI::turkishButton, LanguageSymbol::Tr},   {&LanguageUI::frenchButton, LanguageSymbol::Fr},
    {&LanguageUI::germanButton, LanguageSymbol::De},    {&LanguageUI::spanishButton, LanguageSymbol::Es},
    {&LanguageUI::portuguesButton, LanguageSymbol::Pt}, {&LanguageUI::russianButton, LanguageSymbol::Ru},
};

} // namespace

void LanguageUI::OnStart() {
    for (const auto& choice : kChoices) {
        OnTap(this->*choice.first, this, [this, choice] { SelectLanguage(choice.second); });
    }
    HideOnTap(closeButton);
}

void LanguageUI::OnEnabled() {
    const bool inMenu = World::SceneName() == ConstVariable::Scenes::MainScene;
    closeButton->GetObject().SetActive(inMenu);
    for (const auto& [button, symbol] : kChoices) {
        // The mark is an optional child of the button. It stays off outside the main scene, where
        // no choice is shown as made.
        if (Object* mark = (this->*button)->GetObject().Find("Chosen")) {
            mark->SetActive(inMenu && symbol == LanguageManager::Get().language);
        }
    }
}

void LanguageUI::SelectLanguage(LanguageSymbol symbol) {
    GameManager::Scurity.Writing(ConstVariable::FilesSetting::Language, NameOf(symbol));
    // Must be set before `ChangeLanguage`, which loads the table named by this field. The stored
    // copy above serves the next `OnCreated` of the manager.
    LanguageManager::Get().language = symbol;
    LanguageManager::Get().ChangeLanguage();
    Hide();
}

} // namespace strivane
