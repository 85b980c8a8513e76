#pragma once

#include "core/enums.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

namespace strivane {

namespace ui {
class Button;
class Text;
} // namespace ui

/// One owned power on the loadout screen. A tap sends it to the first free slot, or from there back to its place.
class PowerUIItem : public Component {
public:
    /// Whether it is equipped, and in which slot. A tile on its way counts as where it is going, and one under the
    /// finger as where it came from.
    bool isInTarget = false;
    int TarggetIndex = 0;
    /// Its place's index.
    int CurrntIndex = 0;

    Handle<ui::Button> PowerButton;
    Handle<ui::Text> NameText;
    /// Optional; the screen counts the tiles of a place itself.
    Handle<ui::Text> CountTxt;

    Enums::TypeItem Power() const;
    void OnClick();

    // At once, with no motion.

    void PutInSlot(int index);
    void PutInPlace();

    void OnStart() override;

    STRIVANE_FIELDS(PowerUIItem, PowerButton, NameText, CountTxt)

private:
    void FlyToSlot();
    void FlyToPlace();
    void SettleIn(Object& holder) const;
};

/// Lets a tile be dragged. One that no slot has taken by the end of the drag goes back to its place.
class DragHandeler : public Component, public ui::DragHandler {
public:
    static inline Handle<Object> itemBeingDragged;

    Enums::TypeItem Type = Enums::TypeItem::None;
    /// The layer on which it is dragged.
    Handle<Object> Container;
    /// Its place, and where the drag began.
    Handle<Object> startParent;
    Vec3 startPosition;

    void OnBeginDrag(const ui::Pointer& pointer) override;
    void OnDrag(const ui::Pointer& pointer) override;
    void OnEndDrag() override;
    void OnDisabled() override;

    STRIVANE_FIELDS(DragHandeler, Type, Container)
};

} // namespace strivane
