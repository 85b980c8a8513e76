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

    /// Only the first call counts.
    void StartGame();

    STRIVANE_FIELDS(AnimationSliderToStart, Duration, WaitToStart, Slider)

private:
    bool _begun = false;
};

} // namespace strivane
