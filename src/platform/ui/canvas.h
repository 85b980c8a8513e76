#pragma once

#include "platform/ui/element.h"

namespace strivane::ui {

/// The root of a tree of screen elements. It covers the screen and measures at least 1920 by 1080 units, more along one
/// side where the screen has other proportions. World positions below it are in those units, from the screen's lower
/// left corner. A canvas below another only gives its part of the tree an `order` of its own.
class Canvas : public Element {
public:
    /// Higher orders are drawn over lower ones, and touched first; within one, tree order decides.
    int order = 0;
    /// Makes it a tag at its object's place in the 3D world, facing the camera and as large as its object's scale makes
    /// its units there. It takes no touches.
    bool inWorld = false;

    bool IsRoot() const;
    void FitToScreen();
    /// From the world to the screen's pixels; nothing for a tag that is out of view.
    std::optional<Mat4> View() const;
    void Influence(Inherited& inherited) const override;

    STRIVANE_FIELDS(Canvas, order, inWorld)

private:
    void OnLoaded() override { FitToScreen(); }
    void OnEnabled() override;
};

} // namespace strivane::ui
