#pragma once

#include "platform/scene/event.h"
#include "platform/ui/element.h"
#include "platform/ui/pointer.h"

namespace strivane::ui {

/// Something to tap. What is drawn on it and below it gives way under the finger, and greys out when it is not
/// interactable.
class Button : public Control, public PressHandler {
public:
    Event<> clicked;
    /// The part that sinks by `travel` when pressed. Without one, the whole button shrinks a little, unless `travel` is
    /// 0.
    Handle<Object> face;
    float travel = 7;
    bool greysOut = true;

    void Influence(Inherited& inherited) const override;

    STRIVANE_FIELDS_AFTER(Control, Button, face, travel, greysOut)

private:
    void OnPress(const Pointer&) override { SetPressed(interactable); }
    void OnRelease() override { SetPressed(false); }
    void OnClick() override;
    void OnDisabled() override { SetPressed(false); }
    void SetPressed(bool pressed);

    bool _pressed = false;
};

} // namespace strivane::ui
