/*
 * Turns a finger's place along the track into a value from 0 to 1 and shows it by the bar's fill
 * and the knob's anchor.
 */
#include "platform/ui/slider.h"

namespace strivane::ui {

void Slider::SetValue(float newValue) {
    // The clamped values are compared, so setting 1.4 on a slider already at 1 raises nothing.
    if (std::exchange(value, Clamp01(newValue)) != Clamp01(newValue)) {
        Show();
        changed.Raise();
    }
}

void Slider::OnLoaded() {
    Control::OnLoaded();
    Show();
}

void Slider::OnDrag(const Pointer& pointer) {
    // The knob is anchored within its parent, so that parent is the track to measure against.
    const Rect& track = knob ? Rect::Of(*knob->GetObject().Parent()) : GetRect();
    if (interactable && track.Size().x > 0) {
        SetValue((track.ToLocal(pointer.position).x - track.Bounds().min.x) / track.Size().x);
    }
}

void Slider::Show() {
    if (bar) {
        bar->fill = value;
    }
    if (knob) {
        const Vec2 place(value, 0.5f);
        knob->SetAnchor({place, place});
    }
}

} // namespace strivane::ui
