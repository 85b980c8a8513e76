#pragma once

#include "platform/scene/component.h"
#include "platform/ui/area.h"

#include <optional>

namespace strivane::ui {

/// Gives an object of a canvas a rectangle, in canvas units, that follows its parent's. The object's position is that
/// of the rectangle's pivot, and may be set and tweened like any other; in data it is counted from the anchor.
class Rect : public Component {
public:
    /// The object's rectangle; an object that has none gets one that fills its parent.
    static Rect& Of(Object& object);

    Vec2 Size() const { return _actualSize; }
    void SetSize(Vec2 newSize);
    /// In the object's own space.
    Area Bounds() const { return {-Pivot() * _actualSize, (1.0f - Pivot()) * _actualSize}; }

    /// The point, in shares of the size, that it is placed, turned and scaled by. By default that of the anchor.
    Vec2 Pivot() const { return pivot.value_or((anchor.min + anchor.max) / 2.0f); }
    /// The pivot stays where it is, and the rectangle moves about it.
    void SetPivot(Vec2 newPivot);
    void SetAnchor(Anchor newAnchor);
    /// From the anchor to the pivot.
    Vec2 Offset() const { return Vec2(GetObject().LocalPosition()) - anchorPoint; }
    void SetOffset(Vec2 offset);
    /// Covers its parent exactly, from now on.
    void FillParent();

    /// A point of the canvas in the object's own space.
    Vec2 ToLocal(Vec2 canvasPoint) const;

    /// In a row or a column: its share of the room that is left over.
    float grow = 0;
    /// Leaves it out of its parent's layout.
    bool ignoreLayout = false;

private:
    void OnLoaded() override;
    void OnParentChanged(Keep kept) override;

    /// Gives a rectangle to a parent that only groups things within a canvas.
    void RequireRoom() const;
    /// The parent's bounds within the margin.
    Area Room() const;
    Vec2 StretchedSize() const { return Room().Size() * (anchor.max - anchor.min); }
    Vec2 FindAnchorPoint() const { return Room().At(anchor.min + (anchor.max - anchor.min) * Pivot()); }
    void Refit();

    Anchor anchor;
    std::optional<Vec2> pivot;
    /// Added to what a stretching anchor gives.
    Vec2 size;
    Insets margin;
    /// Where the anchor was last found in the parent's space; a field so that a copy takes it along.
    Vec2 anchorPoint;
    Vec2 _actualSize;
    Area _announcedBounds;

    STRIVANE_FIELDS(Rect, anchor, pivot, size, margin, grow, ignoreLayout, anchorPoint)
};

} // namespace strivane::ui
