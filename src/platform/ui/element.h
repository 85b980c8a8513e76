#pragma once

#include "platform/base/colour.h"
#include "platform/ui/rect.h"

namespace strivane::ui {

class Painter;

/// What an object of a canvas takes over from its ancestors.
struct Inherited {
    /// From the world to the screen's pixels.
    Mat4 view;
    /// In pixels.
    Area clip;
    float clipRadius = 0;
    float alpha = 1;
    int order = 0;
    bool grey = false;
    bool touchable = true;
    bool inWorld = false;
};

/// Base of the components that take part in a canvas.
class Element : public Component {
public:
    Rect& GetRect() const { return _rect ? *_rect : *(_rect = Rect::Of(GetObject())); }

    /// Changes what its own object and the children inherit.
    virtual void Influence(Inherited& /*inherited*/) const {}
    /// Draws in the object's own space.
    virtual void Paint(Painter& /*painter*/) {}
    /// Whether a finger on its rectangle stops there.
    virtual bool BlocksTouch() const { return false; }
    virtual void OnResized() {}

    void OnLoaded() override { GetRect(); }

private:
    mutable Handle<Rect> _rect;
};

/// An element that is seen.
class Graphic : public Element {
public:
    Colour colour = kWhite;
    /// How much of it is shown, 0..1, where it is a bar or a dial.
    float fill = 1;
    bool blocksTouch = true;

    bool BlocksTouch() const override { return blocksTouch; }

    STRIVANE_FIELDS(Graphic, colour, fill, blocksTouch)
};

/// An element that the player works. It takes the touches on its rectangle and on what lies below it in the tree.
class Control : public Element {
public:
    bool interactable = true;

    bool BlocksTouch() const override { return true; }

    STRIVANE_FIELDS(Control, interactable)
};

/// Fades its object and all below it, or lets touches pass through them.
class Group : public Element {
public:
    float alpha = 1;
    bool blocksTouch = true;

    void Influence(Inherited& inherited) const override;

    STRIVANE_FIELDS(Group, alpha, blocksTouch)
};

/// Cuts what lies below it in the tree to its rectangle, for the eye and the finger.
class Mask : public Element {
public:
    /// Of the corners. Only the innermost mask has any.
    float radius = 0;

    void Influence(Inherited& inherited) const override;

    STRIVANE_FIELDS(Mask, radius)
};

} // namespace strivane::ui
