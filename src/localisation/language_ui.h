#pragma once

#include "core/enums.h"
#include "core/panels/panel.h"

namespace strivane {

namespace ui {
class Button;
}

/// The language picker. On the first run it has no close button: a language must be picked.
class LanguageUI : public GlobalGenericClass {
public:
    Handle<ui::Button> englishButton;
    Handle<ui::Button> arabicButton;
    Handle<ui::Button> turkishButton;
    Handle<ui::Button> frenchButton;
    Handle<ui::Button> germanButton;
    Handle<ui::Button> spanishButton;
    Handle<ui::Button> portuguesButton;
    Handle<ui::Button> russianButton;
    Handle<ui::Button> closeButton;

    /// Stores the choice, starts the change and hides the picker.
    void SelectLanguage(Enums::LanguageSymbol symbol);

    void OnStart() override;
    void OnEnabled() override;

    STRIVANE_FIELDS(LanguageUI, englishButton, arabicButton, turkishButton, frenchButton, germanButton, spanishButton,
                    portuguesButton, russianButton, closeButton)
};

} // namespace strivane
