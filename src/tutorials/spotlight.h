#pragma once

#include "platform/scene/handle.h"

namespace strivane {

class Object;
namespace ui {
class Layout;
}

/// Lifts one screen element at a time into a canvas that is drawn, and touched, over the tutorial's dim layer. The
/// canvas takes the element's place in the tree and covers its parent exactly, so the element does not move.
class Spotlight {
public:
    /// Puts back what was lifted before.
    void Lift(Object& target, Object& canvas);
    /// Returns the element to its place among its siblings, and the canvas to where it came from.
    void PutBack();

private:
    Handle<Object> _target;
    Handle<Object> _canvas;
    Handle<Object> _canvasHome;
    Handle<Object> _parentCache;
    int _siblingIndexCache = 0;
    /// The parent's layout, held still so that the siblings do not close the gap.
    Handle<ui::Layout> _heldLayout;
};

} // namespace strivane
