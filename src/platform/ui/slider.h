#pragma once

#include "platform/scene/event.h"
#include "platform/ui/element.h"
#include "platform/ui/pointer.h"

namespace strivane::ui {

/// A value from 0 to 1 along a horizontal track, to drag or, when not interactable, only to see.
class Slider : public Control, public PressHandler, public DragHandler {
public:
    /// Raised when the value has changed, by the player or by SetValue.
    Event<> changed;

    float Value() const { return value; }
    /// Clamps to 0..1.
    void SetValue(float newValue);

    bool BlocksTouch() const override { return interactable; }

private:
    void OnLoaded() override;
    void OnPress(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;
    void Show();

    float value = 0;
    /// Filled by the value.
    Handle<Graphic> bar;
    /// Anchored along its parent by the value.
    Handle<Rect> knob;

    STRIVANE_FIELDS_AFTER(Control, Slider, value, bar, knob)
};

} // namespace strivane::ui
