#pragma once

#include "platform/base/math.h"
#include "platform/data/data_node.h"

namespace strivane::ui {

/// Distances in from the four sides. In data: one number, `[horizontal, vertical]` or `[left, top, right, bottom]`.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    static Insets FromData(const DataNode& node);
};

/// An upright rectangle, y up.
struct Area {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    /// The point at a share of the width and the height.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    Vec2 Centre() const { return At(Vec2(0.5f)); }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }

    Area Inset(const Insets& by) const { return {min + Vec2(by.left, by.bottom), max - Vec2(by.right, by.top)}; }
    Area Grown(float by) const { return {min - by, max + by}; }
    Area Overlap(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    /// The smallest area that holds this one once it is transformed.
    Area Transformed(const Mat4& matrix) const;

    friend bool operator==(const Area&, const Area&) = default;
};

/// The part of its parent that a rectangle holds on to, in shares of the parent's size. Where `min` and `max` differ,
/// it stretches. In data: `[minX, minY, maxX, maxY]`, or one of centre, left, right, top, bottom, top-left, top-right,
/// bottom-left, bottom-right, fill, and fill-top, fill-middle, fill-bottom (bands across), fill-left, fill-centre,
/// fill-right (bands from top to bottom).
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    static Anchor Fill() { return {Vec2(0), Vec2(1)}; }
    static Anchor FromData(const DataNode& node);
};

} // namespace strivane::ui
