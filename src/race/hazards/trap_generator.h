#pragma once

#include "platform/scene/world.h"

namespace strivane {

/// Places obstacles chosen at random. The game's own courses are laid out by hand and do not use it.
class TrapGenerator : public Component {
public:
    static inline Handle<TrapGenerator> Instance;

    std::vector<TemplatePath> trap;
    /// The x of each lane.
    std::vector<float> TrapLeanXPosition;
    Handle<Object> TrapRoot;
    int MaxNumberOfTrapInRoad = 5;
    int MiniNumberOfTrapInRoad = 3;

    /// What it has placed, oldest first. An endless run keeps only the newest.
    std::vector<Handle<Object>> L_Trap;
    /// The template chosen last.
    int TrapIndex = 0;

    /// Does nothing for a lane that there is not.
    void GenerateTrap(int LeanNumber, float Z_position);

    void OnCreated() override { Instance = this; }

    STRIVANE_FIELDS(TrapGenerator, trap, TrapLeanXPosition, TrapRoot, MaxNumberOfTrapInRoad, MiniNumberOfTrapInRoad)
};

} // namespace strivane
