/*
 * Combines a group's or a mask's settings with what came from above: alphas multiply, clips
 * overlap, and touches can be shut off but not turned on again.
 */
#include "platform/ui/element.h"

namespace strivane::ui {

void Group::Influence(Inherited& inherited) const {
    inherited.alpha *= alpha;
    inherited.touchable &= blocksTouch;
}

void Mask::Influence(Inherited& inherited) const {
    const Mat4 toPixels = inherited.view * GetObject().WorldMatrix();
    inherited.clip = inherited.clip.Overlap(GetRect().Bounds().Transformed(toPixels));
    // Replaces the inherited radius, in pixels: 10 units at a scale of 2 make 20.
    inherited.clipRadius = radius * glm::length(Vec2(toPixels[0]));
}

} // namespace strivane::ui
