#pragma once

#include "platform/scene/component.h"

namespace strivane {

/// Swells to `ScaleSize` and back, in real time, from when it starts. Unless it is endless it stops swollen.
class ScalebigbongScript : public Component {
public:
    bool isInfinity = false;
    float ScaleSize = 1.5f;

    void OnStart() override;

    STRIVANE_FIELDS(ScalebigbongScript, isInfinity, ScaleSize)
};

} // namespace strivane
