#pragma once

#include "platform/scene/component.h"

namespace strivane {

/// The curtain that opens on the loading screen.
class AnimationSliderToStart : public Component {
public:
    void StartGame() { GetObject().SetActive(false); }
};

} // namespace strivane
