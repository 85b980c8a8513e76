#pragma once

#include "platform/base/math.h"

// What a component implements to hear of the finger. A touch goes to the nearest live handler on the object that was
// hit or on an ancestor of it.

namespace strivane::ui {

/// The finger, in canvas units.
struct Pointer {
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
};

class PressHandler {
public:
    virtual void OnPress(const Pointer& /*pointer*/) {}
    /// The press is over: the finger was lifted, or began to drag something.
    virtual void OnRelease() {}
    /// The finger was lifted on what it had pressed.
    virtual void OnClick() {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    virtual void OnBeginDrag(const Pointer& /*pointer*/) {}
    virtual void OnDrag(const Pointer& pointer) = 0;
    /// After the drop, if there was one.
    virtual void OnEndDrag() {}

protected:
    ~DragHandler() = default;
};

class DropTarget {
public:
    /// A drag has ended over it.
    virtual void OnDrop() = 0;

protected:
    ~DropTarget() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

} // namespace strivane::ui
