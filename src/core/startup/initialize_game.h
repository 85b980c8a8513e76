#pragma once

#include "platform/scene/component.h"

namespace strivane {

class AnimationSliderToStart;
class DataInitialize;

/// Drives the start-up, and holds what that loads for the rest of the run.
class InitializeGame : public Component {
public:
    static inline Handle<InitializeGame> instance;

    Handle<DataInitialize> Data;
    Handle<AnimationSliderToStart> SliderToStart;

    void OnCreated() override { instance = this; }

    STRIVANE_FIELDS(InitializeGame, Data, SliderToStart)
};

} // namespace strivane
