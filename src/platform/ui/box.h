#pragma once

#include "platform/ui/element.h"

namespace strivane::ui {

/// A rounded rectangle, sharp at any size: the stuff of panels, buttons and bars. `fill` shortens it from the right,
/// and the alpha of `colour` fades all of it.
class Box : public Graphic {
public:
    /// Never more than half the shorter side, so a large one makes a pill or a disc.
    float radius = 0;
    /// How much lighter the top is, and how much darker the bottom, 0..1.
    float gradient = 0;
    /// A colour to run to at the bottom, in place of `gradient`. Its alpha multiplies that of `colour`.
    std::optional<Colour> bottom;
    float rim = 0;
    Colour rimColour = kWhite;
    /// Draws the rim alone.
    bool hollow = false;
    /// How far the shadow's edge is blurred; 0 for no shadow.
    float shadow = 0;
    Colour shadowColour{0, 0, 0.08f, 0.45f};
    Vec2 shadowOffset{0, -8};

    void Paint(Painter& painter) override;

    STRIVANE_FIELDS_AFTER(Graphic, Box, radius, gradient, bottom, rim, rimColour, hollow, shadow, shadowColour,
                          shadowOffset)
};

} // namespace strivane::ui
