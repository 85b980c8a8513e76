#pragma once

#include "platform/scene/component.h"

namespace strivane {

namespace ui {
class Image;
}

/// The curtain that rises on the loading screen, and then sets the start-up going.
class AnimationSliderToStart : public Component {
public:
    float Duration = 2;
    float WaitToStart = 1;
    Handle<ui::Image> Slider;
    /// What the curtain hides. It is left inactive, so that the first frame need not wait for its pictures.
    Handle<Object> Behind;

    /// Only the first call counts.
    void StartGame();

    STRIVANE_FIELDS(AnimationSliderToStart, Duration, WaitToStart, Slider, Behind)

private:
    Task Rise();

    bool _begun = false;
};

} // namespace strivane
