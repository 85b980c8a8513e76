/*
 * Keeps an object's rectangle in step with its parent's. Setting the size, pivot or anchor changes
 * the stored fields and ends in Refit, which moves the object with its anchor and works out the
 * actual size. If the bounds changed, Refit goes on to the child rectangles, then tells the
 * object's elements and the parent's layout.
 */
#include "platform/ui/rect.h"

#include "platform/ui/element.h"
#include "platform/ui/layout.h"

#include <glm/matrix.hpp>

namespace strivane::ui {

Rect& Rect::Of(Object& object) {
    if (Rect* rect = object.Get<Rect>()) {
        // An element that is listed before its rectangle is also loaded before it.
        rect->OnLoaded();
        return *rect;
    }
    Rect& added = object.Add<Rect>();
    added.SetAnchor(Anchor::Fill());
    return added;
}

void Rect::SetSize(Vec2 newSize) {
    // Only the difference from the stretched size is stored: 200 in a stretched room of 300 gives
    // -100, and when the room grows to 400 the result is 300.
    size = newSize - StretchedSize();
    Refit();
}

void Rect::SetPivot(Vec2 newPivot) {
    pivot = newPivot;
    // Updated beforehand, so that Refit finds no shift and leaves the object's position alone.
    anchorPoint = FindAnchorPoint();
    Refit();
}

void Rect::SetAnchor(Anchor newAnchor) {
    anchor = newAnchor;
    Refit();
}

void Rect::SetOffset(Vec2 offset) {
    GetObject().SetLocalPosition(Vec3(anchorPoint + offset, 0));
}

void Rect::FillParent() {
    pivot.reset();
    size = {};
    margin = {};
    SetAnchor(Anchor::Fill());
    SetOffset({});
}

Vec2 Rect::ToLocal(Vec2 canvasPoint) const {
    const Mat4& world = GetObject().WorldMatrix();
    const glm::mat2 axes{Vec2(world[0]), Vec2(world[1])};
    // An object scaled to nothing has no inverse; the origin stands in for it.
    return glm::determinant(axes) != 0 ? glm::inverse(axes) * (canvasPoint - Vec2(world[3])) : Vec2();
}

void Rect::OnLoaded() {
    RequireRoom();
    Refit();
}

void Rect::OnParentChanged(Keep kept) {
    if (kept == Keep::WorldPlacement) {
        // Rebasing both on the new parent makes Refit keep the position and the actual size.
        anchorPoint = FindAnchorPoint();
        size = _actualSize - StretchedSize();
    }
    Refit();
}

void Rect::RequireRoom() const {
    Object* parent = GetObject().Parent();
    if (parent != nullptr && parent->Get<Rect>() == nullptr && parent->GetInParents<Rect>() != nullptr) {
        Of(*parent);
    }
}

Area Rect::Room() const {
    const Object* parent = GetObject().Parent();
    const Rect* outer = parent != nullptr ? parent->Get<Rect>() : nullptr;
    return (outer != nullptr ? outer->Bounds() : Area()).Inset(margin);
}

void Rect::Refit() {
    Object& object = GetObject();
    const Vec2 found = FindAnchorPoint();
    // Moving by the anchor's shift preserves the offset: if the anchor goes from 100 to 150, a
    // position of 120 becomes 170.
    object.SetLocalPosition(object.LocalPosition() + Vec3(found - std::exchange(anchorPoint, found), 0));
    _actualSize = glm::max(StretchedSize() + size, 0.0f);
    // Children depend only on these bounds, so unchanged bounds end the recursion here.
    if (std::exchange(_announcedBounds, Bounds()) == Bounds()) {
        return;
    }

    for (Object* child : object.Children()) {
        if (Rect* inner = child->Get<Rect>()) {
            inner->Refit();
        }
    }
    for (const auto& component : object.Components()) {
        if (auto* element = dynamic_cast<Element*>(component.get())) {
            element->OnResized();
        }
    }
    if (Layout* layout = object.Parent() != nullptr ? object.Parent()->Get<Layout>() : nullptr) {
        layout->Invalidate();
    }
}

} // namespace strivane::ui
