#pragma once

#include "platform/ui/element.h"
#include "platform/ui/pointer.h"

namespace strivane::ui {

/// A window on content that is taller (or wider) than it, moved by dragging and by the wheel. The content is a child
/// anchored at the top (or on the left).
class ScrollView : public Mask, public DragHandler, public WheelHandler {
public:
    Handle<Rect> content;
    bool horizontal = false;
    /// A child anchored at the top that shows, by its place, how far a vertical view is scrolled.
    Handle<Rect> thumb;
    /// Shown while the content has no active child.
    Handle<Object> emptyState;

    /// How far the content is from its start, in canvas units.
    float Scrolled() const { return horizontal ? -content->Offset().x : content->Offset().y; }
    void ScrollTo(float distance);

    bool BlocksTouch() const override { return true; }

    STRIVANE_FIELDS_AFTER(Mask, ScrollView, content, horizontal, thumb, emptyState)

private:
    void OnFrame() override;
    void OnDisabled() override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag() override { _dragged = false; }
    void OnWheel(float notches) override;
    float Range() const;

    float _speed = 0;
    bool _dragged = false;
};

} // namespace strivane::ui
