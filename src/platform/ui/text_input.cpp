/*
 * Edits one line of text from the keyboard and shows it in a label with a blinking caret. One
 * static handle holds the focused input, so giving focus to one takes it from another. Each frame
 * the focused input passes what was typed to Type, which edits the value and stores it through
 * SetValue.
 */
#include "platform/ui/text_input.h"

#include "platform/input/input.h"
#include "platform/text/markup.h"
#include "platform/text/utf8.h"
#include "platform/ui/text.h"

#include <cmath>

namespace strivane::ui {

void TextInput::SetValue(std::string_view newValue) {
    value = FirstCharacters(newValue, static_cast<std::size_t>(maxLength));
    Show();
}

void TextInput::SetFocus(bool focus) {
    if (focus) {
        _focused = this;
        _focusFrame = Clock::Frame();
    } else if (_focused == this) {
        _focused = nullptr;
    }
    Input::SetTyping(static_cast<bool>(_focused));
}

void TextInput::OnFrame() {
    const auto& touch = Input::CurrentTouch();
    // The touch that gave the focus may still count as begun in this frame. Without the frame
    // check it would take the focus away again at once.
    if (touch && touch->phase == TouchPhase::Began && _focusFrame != Clock::Frame()) {
        SetFocus(false);
    }
    if (_focused == this && !Input::Typed().empty()) {
        Type(Input::Typed());
    }
    if (caret) {
        constexpr double kLitShare = 0.6;
        caret->SetActive(_focused == this && std::fmod(Clock::Now(TimeBase::Real), 1) < kLitShare);
        caret->SetLocalPosition(Vec3(label->GetRect().Bounds().min + label->Layout().caret, 0));
    }
}

// Works on decoded characters, so a backspace removes a whole character and not one byte of it.
// Other control characters, the return key's among them, are not added to the value.
void TextInput::Type(std::string_view typed) {
    std::u32string characters = DecodeUtf8(value);
    for (const char32_t character : DecodeUtf8(typed)) {
        if (character == '\b' && !characters.empty()) {
            characters.pop_back();
        } else if (character >= ' ' && std::ssize(characters) < maxLength) {
            characters += character;
        }
    }
    // The value is stored before submitted is raised, so listeners read the finished text.
    SetValue(EncodeUtf8(characters));
    if (typed.ends_with('\n')) {
        SetFocus(false);
        submitted.Raise();
    }
}

void TextInput::Show() {
    // LiteralText keeps a typed tag from being read as markup.
    label->SetText(value.empty() ? "" : LiteralText(value));
    if (placeholder) {
        placeholder->SetActive(value.empty());
    }
}

} // namespace strivane::ui
