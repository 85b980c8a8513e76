#pragma once

#include "platform/base/colour.h"
#include "platform/scene/tween.h"

namespace strivane::ui {
class Graphic;
class Group;
class Rect;
class Slider;
} // namespace strivane::ui

// The tweens of screen elements. Each ends with the component that it changes.

namespace strivane::tween {

Tween Fade(ui::Graphic& graphic, float alpha, float seconds);
Tween Fade(ui::Group& group, float alpha, float seconds);
Tween Tint(ui::Graphic& graphic, Colour colour, float seconds);
Tween Fill(ui::Graphic& graphic, float fill, float seconds);
Tween Resize(ui::Rect& rect, Vec2 size, float seconds);
Tween Pivot(ui::Rect& rect, Vec2 pivot, float seconds);
Tween Slide(ui::Slider& slider, float value, float seconds);

} // namespace strivane::tween
