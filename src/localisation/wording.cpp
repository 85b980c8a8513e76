/*
 * Puts a wording into a text field by one of three routes, chosen at the moment of showing:
 * verbatim text, a key of the older tables, or a key with parameters.
 */
#include "localisation/wording.h"

#include "core/game_manager.h"
#include "localisation/language_manager.h"
#include "platform/ui/text.h"

namespace strivane {

Wording Wording::Verbatim(std::string text) {
    Wording wording(std::move(text));
    wording._verbatim = true;
    return wording;
}

void Wording::ShowIn(ui::Text& field) const {
    // Tested first, so that a verbatim text which happens to begin with "BN." is not looked up.
    if (_verbatim) {
        field.SetRightToLeft(false);
        field.SetText(_text);
    } else if (_text.starts_with("BN.")) {
        LanguageManager::Get().SetText(field);
        field.SetText(GameManager::instance->LanguageSystem.Translate(_text));
    } else {
        LanguageManager::Get().Fill(field, _text, _parameters);
    }
}

} // namespace strivane
