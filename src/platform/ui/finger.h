#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

namespace strivane::ui {

/// Turns the frames' touches into presses, clicks, drags and drops.
class Finger {
public:
    void Follow();
    bool IsOverElement() const { return _overElement; }

private:
    void Begin(const Object* hit, const Pointer& pointer);
    void Continue(const Pointer& pointer);
    void End(const Object* hit);

    Handle<Component> _pressed;
    Handle<Component> _draggable;
    Vec2 _start;
    Vec2 _last;
    bool _dragging = false;
    bool _overElement = false;
};

} // namespace strivane::ui
