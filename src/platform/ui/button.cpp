/*
 * Keeps one pressed state and shows it either by moving `face` or by shrinking the button through
 * the inherited view.
 */
#include "platform/ui/button.h"

namespace strivane::ui {

void Button::Influence(Inherited& inherited) const {
    constexpr float kPressedScale = 0.94f;
    inherited.grey |= greysOut && !interactable;
    if (_pressed && !face && travel > 0) {
        const Vec3 centre = TransformPoint(GetObject().WorldMatrix(), Vec3(GetRect().Bounds().Centre(), 0));
        // The centre stays put: at 100, 6 + 0.94 * 100 = 100.
        inherited.view *= Compose(centre * (1 - kPressedScale), {}, Vec3(kPressedScale));
    }
}

void Button::OnClick() {
    if (interactable) {
        clicked.Raise();
    }
}

void Button::SetPressed(bool pressed) {
    // Only a change moves the face; a release followed by a disable would otherwise raise it
    // twice.
    if (std::exchange(_pressed, pressed) != pressed && face) {
        face->SetLocalPosition(face->LocalPosition() + kUp * (pressed ? -travel : travel));
    }
}

} // namespace strivane::ui
