/*
 * Turns raw device events into at most one touch phase a frame. Feeding appends to _queue and
 * _next; BeginFrame takes one phase from the queue and swaps in the gathered keys, so what a frame
 * reads does not change under it.
 */
#include "platform/input/input.h"

#include <utility>

namespace strivane {
namespace {

/// Well past what any game takes for a swipe.
constexpr float kKeySwipePixels = 160;

Vec2 ToVector(SwipeDirection direction) {
    switch (direction) {
    case SwipeDirection::Left:
        return {-1, 0};
    case SwipeDirection::Right:
        return {1, 0};
    case SwipeDirection::Up:
        return {0, 1};
    case SwipeDirection::Down:
        break;
    }
    // Here because the screen's y axis points up, down is negative.
    return {0, -1};
}

} // namespace

void Input::Press(Vec2 position) {
    if (!std::exchange(_down, true)) {
        _queue.push_back({TouchPhase::Began, position});
    }
}

void Input::Move(Vec2 position) {
    if (!_down) {
        _pointer = position;
    } else if (!_queue.empty() && _queue.back().phase == TouchPhase::Moved) {
        // Successive moves merge into the newest, so a fast mouse cannot make the queue lag behind
        // the frames.
        _queue.back().position = position;
    } else {
        _queue.push_back({TouchPhase::Moved, position});
    }
}

void Input::Release(Vec2 position) {
    if (std::exchange(_down, false)) {
        _queue.push_back({TouchPhase::Ended, position});
    }
}

void Input::Swipe(SwipeDirection direction) {
    if (_down) {
        return;
    }
    // On a 1280 by 720 screen a swipe to the right runs from (640, 360) to (800, 360).
    const Vec2 from = _screenSize / 2.0f;
    const Vec2 to = from + ToVector(direction) * kKeySwipePixels;
    _queue.insert(_queue.end(),
                  {{TouchPhase::Began, from, true}, {TouchPhase::Moved, to, true}, {TouchPhase::Ended, to, true}});
}

void Input::BeginFrame() {
    _now = std::exchange(_next, {});
    if (!_queue.empty()) {
        _touch = _queue.front();
        _queue.pop_front();
        _pointer = _touch->position;
    } else if (_touch && _touch->phase != TouchPhase::Ended) {
        // Nothing new was fed, so a finger that is down rests; an ended touch is cleared instead,
        // having been seen for one frame.
        _touch->phase = TouchPhase::Still;
    } else {
        _touch.reset();
    }
}

} // namespace strivane
