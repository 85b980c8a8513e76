#pragma once

#include "platform/scene/event.h"
#include "platform/ui/element.h"
#include "platform/ui/pointer.h"

namespace strivane::ui {

class Text;

/// One line for the player to type. It has the keyboard from a press on it until the return key or a press elsewhere.
class TextInput : public Control, public PressHandler {
public:
    /// Raised by the return key.
    Event<> submitted;

    const std::string& Value() const { return value; }
    void SetValue(std::string_view newValue);
    void SetFocus(bool focus);

private:
    void OnEnabled() override { Show(); }
    void OnDisabled() override { SetFocus(false); }
    void OnFrame() override;
    void OnPress(const Pointer&) override { SetFocus(interactable); }
    void Type(std::string_view typed);
    void Show();

    std::string value;
    /// In characters.
    int maxLength = 25;
    Handle<Text> label;
    /// Shown while there is no text.
    Handle<Object> placeholder;
    /// A child of the label.
    Handle<Object> caret;

    static inline Handle<TextInput> _focused;
    std::uint64_t _focusFrame = 0;

    STRIVANE_FIELDS_AFTER(Control, TextInput, value, maxLength, label, placeholder, caret)
};

} // namespace strivane::ui
