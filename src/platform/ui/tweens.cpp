/*
 * Builds each tween of a screen element from a getter, a setter, a goal and a duration. Plain
 * fields go through Field and values with accessors through Property, and both hand the work to
 * To.
 */
#include "platform/ui/tweens.h"

#include "platform/ui/slider.h"

namespace strivane::tween {
namespace {

// The lambdas keep a reference to the field, so it must live as long as its owner: pass a member
// of the owner, not a local.
template <class Value>
Tween Field(Owner owner, Value& field, Value to, float seconds) {
    return To(
        owner, [&field] { return field; }, [&field](Value value) { field = value; }, to, seconds);
}

// Each step goes through the setter, so whatever the setter does besides storing happens along the
// way too.
template <class Target, class Value>
Tween Property(Target& target, Value (Target::*get)() const, void (Target::*set)(Value), Value to, float seconds) {
    return To(target, std::bind_front(get, &target), std::bind_front(set, &target), to, seconds);
}

} // namespace

Tween Fade(ui::Graphic& graphic, float alpha, float seconds) {
    return Field(graphic, graphic.colour.a, alpha, seconds);
}

Tween Fade(ui::Group& group, float alpha, float seconds) {
    return Field(group, group.alpha, alpha, seconds);
}

Tween Tint(ui::Graphic& graphic, Colour colour, float seconds) {
    return Field(graphic, graphic.colour, colour, seconds);
}

Tween Fill(ui::Graphic& graphic, float fill, float seconds) {
    // The goal is clamped, so a fill of 1.3 ends at 1.
    return Field(graphic, graphic.fill, Clamp01(fill), seconds);
}

Tween Resize(ui::Rect& rect, Vec2 size, float seconds) {
    return Property(rect, &ui::Rect::Size, &ui::Rect::SetSize, size, seconds);
}

Tween Pivot(ui::Rect& rect, Vec2 pivot, float seconds) {
    return Property(rect, &ui::Rect::Pivot, &ui::Rect::SetPivot, pivot, seconds);
}

Tween Slide(ui::Slider& slider, float value, float seconds) {
    // SetValue raises the slider's changed event at each step that alters the value, not just at
    // the end.
    return Property(slider, &ui::Slider::Value, &ui::Slider::SetValue, value, seconds);
}

} // namespace strivane::tween
