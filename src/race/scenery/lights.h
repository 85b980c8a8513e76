#pragma once

#include "platform/scene/component.h"
#include "platform/scene/tween.h"

namespace strivane {

/// A lamp that flickers at random. It lights only in the menus' scene.
class FlashFrontLightScript : public Component {
public:
    Handle<Object> Flash;
    /// Seconds until it next switches: none or one.
    float toStart = 1;
    /// Has no effect on the flicker.
    float Duration = 0.5f;

    void OnCreated() override;

    STRIVANE_FIELDS(FlashFrontLightScript, Flash, Duration)

private:
    Task Flicker();
};

/// A lamp that blinks evenly while it is shown.
class FlashLightBackCarScript : public Component {
public:
    Handle<Object> Flash;
    /// Of one blink, on and off.
    float Duration = 1;

    void OnCreated() override;
    void OnEnabled() override { seq.Resume(); }
    void OnDisabled() override { seq.Pause(); }

    STRIVANE_FIELDS(FlashLightBackCarScript, Flash, Duration)

private:
    Sequence seq;
};

} // namespace strivane
