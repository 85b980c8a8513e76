/*
 * Moves a content rectangle inside a smaller one. Drags and the wheel change a speed, and each
 * frame carries the content on by that speed and lets it fade. All three ways of moving end in
 * ScrollTo, which clamps to the range and places the thumb.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace strivane::ui {
namespace {

/// The rate, per second, at which a flung list slows down.
constexpr float kFriction = 5;
constexpr float kUnitsPerNotch = 130;

} // namespace

void ScrollView::ScrollTo(float distance) {
    const float scrolled = std::clamp(distance, 0.0f, Range());
    const Vec2 offset = content->Offset();
    content->SetOffset(horizontal ? Vec2(-scrolled, offset.y) : Vec2(offset.x, scrolled));
    if (thumb) {
        const float room = GetRect().Size().y - thumb->Size().y;
        thumb->GetObject().SetActive(Range() > 1);
        // The divisor is at least 1, so content that fits, with a range of 0, causes no division
        // by zero.
        thumb->SetOffset({thumb->Offset().x, -room * scrolled / std::max(Range(), 1.0f)});
    }
}

void ScrollView::OnFrame() {
    // Zero seconds during a drag keeps the speed for the release and leaves the moving to OnDrag.
    const float seconds = _dragged ? 0 : Clock::Delta(TimeBase::Real);
    ScrollTo(Scrolled() + _speed * seconds);
    _speed *= std::exp(-kFriction * seconds);
    if (emptyState) {
        emptyState->SetActive(std::ranges::none_of(content->GetObject().Children(), &Object::IsActiveSelf));
    }
}

void ScrollView::OnDisabled() {
    _dragged = false;
    _speed = 0;
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const float moved = horizontal ? -pointer.delta.x : pointer.delta.y;
    _dragged = true;
    // Averaging with the last speed evens out jerky fingers, and the floor of a millisecond guards
    // the division.
    _speed = Lerp(_speed, moved / std::max(Clock::Delta(TimeBase::Real), 0.001f), 0.5f);
    ScrollTo(Scrolled() + moved);
}

void ScrollView::OnWheel(float notches) {
    // A speed that fades at rate kFriction covers about speed / kFriction in all, so one notch
    // adds 650 units per second and travels about 130 units.
    _speed -= notches * kUnitsPerNotch * kFriction;
}

float ScrollView::Range() const {
    return std::max((content->Size() - GetRect().Size())[horizontal ? 0 : 1], 0.0f);
}

} // namespace strivane::ui
