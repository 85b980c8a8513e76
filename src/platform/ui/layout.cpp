/*
 * Sizes and places the children of a layout. A change to the layout queues it with the screen,
 * which later calls Arrange; that picks out the children taking part and hands them on as a line
 * or a grid. Lines, and grids with a cell size, first get their padded area from MakeRoom, which
 * may resize the layout itself, and then set each child through Place. The _waiting flag stays
 * true from the request to the end of Arrange, so a layout is queued only once in between.
 */
#include "platform/ui/layout.h"

#include "platform/ui/screen.h"

#include <algorithm>

namespace strivane::ui {
namespace {

void Place(Rect& child, Vec2 lowerLeft, Vec2 size) {
    // Rounding must not count as a change, or a layout would never come to rest.
    if (glm::distance(size, child.Size()) > 0.01f) {
        child.SetSize(size);
    }
    child.GetObject().SetLocalPosition(Vec3(lowerLeft + child.Pivot() * size, 0));
}

} // namespace

void Layout::Invalidate() {
    if (IsLive() && !std::exchange(_waiting, true)) {
        Screen::Get().ArrangeLater(*this);
    }
}

void Layout::Arrange() {
    std::vector<Rect*> children;
    for (const Object* child : GetObject().Children()) {
        Rect* rect = child->Get<Rect>();
        if (rect != nullptr && child->IsActiveSelf() && !rect->ignoreLayout) {
            children.push_back(rect);
        }
    }
    // What it resizes on the way must not ask for another round.
    _waiting = true;
    if (IsLive() && flow == Flow::Grid) {
        ArrangeGrid(children);
    } else if (IsLive()) {
        ArrangeLine(children, flow == Flow::Row ? 0 : 1);
    }
    // Cleared even if the layout was not live, or it could never be queued again once enabled.
    _waiting = false;
}

void Layout::ArrangeLine(const std::vector<Rect*>& children, int axis) {
    // Three children have two gaps. The max keeps the unsigned count from wrapping when there are
    // none.
    float length = spacing[axis] * static_cast<float>(std::max<std::size_t>(children.size(), 1) - 1);
    float growth = 0;
    for (const Rect* child : children) {
        length += child->grow > 0 ? 0 : child->Size()[axis];
        growth += child->grow;
    }
    const Area room = MakeRoom(axis, length);
    const float spare = room.Size()[axis] - length;
    const int across = 1 - axis;

    // A row runs from the left, a column from the top.
    const float lead = growth > 0 ? 0 : spare * (axis == 0 ? align.min.x : 1 - align.min.y);
    // Covered counts from the left in a row but down from the top in a column, hence the reversed
    // share. With 100 to spare and an alignment of 0.5, both start 50 in.
    float covered = lead;
    for (Rect* child : children) {
        Vec2 size = child->Size();
        // Growing children counted as 0 in the length, so the spare room is all theirs: with 90
        // spare and a growth of 3, a child with grow 1 gets 30.
        size[axis] = child->grow > 0 ? std::max(spare, 0.0f) * child->grow / growth : size[axis];
        size[across] = stretch ? room.Size()[across] : size[across];
        Vec2 corner = room.min + (room.Size() - size) * align.min;
        corner[axis] = axis == 0 ? room.min.x + covered : room.max.y - covered - size.y;
        Place(*child, corner, size);
        covered += size[axis] + spacing[axis];
    }
}

void Layout::ArrangeGrid(const std::vector<Rect*>& children) {
    if (cell == Vec2()) {
        const Area room = GetRect().Bounds().Inset(padding);
        std::ranges::for_each(children, [&](Rect* child) { Place(*child, room.min, room.Size()); });
        return;
    }
    const Vec2 step = cell + spacing;
    const float width = GetRect().Size().x - padding.Total().x;
    // With a width of 320, cells of 100 and spacing of 10 this is 330.5 / 110, so 3 columns. The
    // half unit keeps rounding from losing a column that just fits.
    const int across = columns > 0 ? columns : std::max(static_cast<int>((width + spacing.x + 0.5f) / step.x), 1);
    const int count = static_cast<int>(children.size());
    // Seven children in 3 columns take 3 rows. Without children the spacing would make this
    // negative, hence the max.
    const Vec2 extent = glm::max(Vec2(std::min(across, count), (count + across - 1) / across) * step - spacing, 0.0f);
    const Area room = MakeRoom(1, extent.y);
    const Vec2 first = room.min + (room.Size() - extent) * align.min + Vec2(0, extent.y - cell.y);
    for (int i = 0; i < count; ++i) {
        // A short last row stands as the whole does.
        const int missing = std::min(across, count) - std::min(across, count - i / across * across);
        // For the seventh child of 3 columns, missing is 2, so centring moves it one cell right.
        // Rows count downwards from the first.
        const Vec2 place(static_cast<float>(i % across) + static_cast<float>(missing) * align.min.x, -(i / across));
        Place(*children[i], first + place * step, cell);
    }
}

Area Layout::MakeRoom(int axis, float length) {
    if (fit) {
        Vec2 size = GetRect().Size();
        size[axis] = length + padding.Total()[axis];
        GetRect().SetSize(size);
    }
    // Read after the resize, so that callers place children in the new size.
    return GetRect().Bounds().Inset(padding);
}

} // namespace strivane::ui
