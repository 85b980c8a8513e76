#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace strivane {

namespace ui {
class Button;
class Text;
class TextInput;
} // namespace ui

/// Takes a name and makes a link code, or takes a code that was made on another device. It ends in one of its events.
class SignInDialog : public Component {
public:
    /// With the code in its plain form, and a name.
    Event<const std::string&, const std::string&> signedIn;
    Event<> cancelled;

private:
    void OnStart() override;
    void OnFrame() override;
    void MakeCode();
    void UseCode();
    void Finish(const std::string& code);
    void Close();

    Handle<ui::TextInput> nameInput;
    Handle<ui::Button> makeButton;
    Handle<ui::TextInput> codeInput;
    Handle<ui::Button> useButton;
    /// Shown after a code that is not one.
    Handle<Object> wrongCode;
    /// The two pages: the choice, and the new code.
    Handle<Object> choice;
    Handle<Object> result;
    Handle<ui::Text> codeText;
    Handle<ui::Button> continueButton;
    Handle<ui::Button> closeButton;
    /// For a player who gives none.
    std::string defaultName;

    std::string _code;

    STRIVANE_FIELDS(SignInDialog, nameInput, makeButton, codeInput, useButton, wrongCode, choice, result, codeText,
                    continueButton, closeButton, defaultName)
};

} // namespace strivane
