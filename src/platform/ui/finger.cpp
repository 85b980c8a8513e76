/*
 * Follows one touch from frame to frame and tells the components beneath it what happens. Follow
 * finds the object hit and hands over to Begin, Continue or End by the touch's phase. Begin
 * remembers the nearest press handler and the nearest drag handler, which may sit on different
 * objects, and the later phases speak to those two wherever the finger has moved.
 */
#include "platform/ui/finger.h"

#include "platform/input/input.h"
#include "platform/ui/screen.h"

namespace strivane::ui {
namespace {

/// A finger that strays less than this, in canvas units, is still tapping.
constexpr float kDragThreshold = 16;

// Looks on the object itself first, then on its ancestors. Components that are not live are passed
// over, so the touch goes to one further up.
template <class Handler>
Component* NearestHandler(const Object* object) {
    for (; object != nullptr; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (component->IsLive() && dynamic_cast<Handler*>(component.get()) != nullptr) {
                return component.get();
            }
        }
    }
    return nullptr;
}

/// Calls a handler, unless it is gone or switched off.
template <class Handler, class... Parameters, class... Arguments>
void Tell(Handle<Component> component, void (Handler::*call)(Parameters...), const Arguments&... arguments) {
    if (component && component->IsLive()) {
        (dynamic_cast<Handler&>(*component).*call)(arguments...);
    }
}

} // namespace

void Finger::Follow() {
    if (Input::Wheel() != 0) {
        const Object* hit = Screen::Get().HitAt(Input::PointerPosition());
        Tell(NearestHandler<WheelHandler>(hit), &WheelHandler::OnWheel, Input::Wheel());
    }
    const auto& touch = Input::CurrentTouch();
    if (!touch || touch->fromKey) {
        return;
    }

    const Object* hit = Screen::Get().HitAt(touch->position);
    const Vec2 position = touch->position / Screen::PixelsPerUnit();
    // Kept up to date in every phase, so the first move is measured from where the touch began and
    // not from where the last one ended.
    const Vec2 delta = position - std::exchange(_last, position);
    _overElement = hit != nullptr;
    if (touch->phase == TouchPhase::Began) {
        Begin(hit, {position});
    } else if (touch->phase == TouchPhase::Ended) {
        End(hit);
    } else {
        Continue({position, delta});
    }
}

void Finger::Begin(const Object* hit, const Pointer& pointer) {
    _start = pointer.position;
    _pressed = NearestHandler<PressHandler>(hit);
    _draggable = NearestHandler<DragHandler>(hit);
    Tell(_pressed, &PressHandler::OnPress, pointer);
}

void Finger::Continue(const Pointer& pointer) {
    // Measured from the start, so slow movement adds up: two steps of 10 the same way make 20 and
    // begin a drag.
    if (!_dragging && _draggable && glm::distance(pointer.position, _start) > kDragThreshold) {
        _dragging = true;
        // Forgetting the press here is what keeps a drag from ending in a click.
        Tell(std::exchange(_pressed, nullptr), &PressHandler::OnRelease);
        Tell(_draggable, &DragHandler::OnBeginDrag, pointer);
    }
    if (_dragging) {
        Tell(_draggable, &DragHandler::OnDrag, pointer);
    }
}

void Finger::End(const Object* hit) {
    const Handle<Component> pressed = std::exchange(_pressed, nullptr);
    const Handle<Component> dragged = std::exchange(_draggable, nullptr);
    Tell(pressed, &PressHandler::OnRelease);
    if (std::exchange(_dragging, false)) {
        // The target hears of the drop before the dragged component hears that its drag is over.
        Tell(NearestHandler<DropTarget>(hit), &DropTarget::OnDrop);
        Tell(dragged, &DragHandler::OnEndDrag);
    } else if (pressed == NearestHandler<PressHandler>(hit)) {
        // Reached only if the finger lifts over the handler it pressed. Where both are null, Tell
        // does nothing.
        Tell(pressed, &PressHandler::OnClick);
    }
}

} // namespace strivane::ui
