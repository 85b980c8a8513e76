#pragma once

#include "core/enums.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

namespace strivane {

namespace ui {
class Graphic;
class Text;
} // namespace ui

/// The time that is left to an extra slot.
class PowerUISlotScript : public Component {
public:
    Handle<ui::Text> DurationText;
    /// Fills as the time passes.
    Handle<ui::Graphic> DurationImage;

    /// Counts down this timed item, or hides itself when that is not active.
    void Follow(Enums::TypeItem type) const;

    STRIVANE_FIELDS(PowerUISlotScript, DurationText, DurationImage)
};

/// An equip slot's frame, or the place where the unequipped tiles of one power lie.
class PowerUIEmpty : public Component {
public:
    /// The slot itself, active while it is open.
    Handle<Object> Locker;
    Handle<PowerUISlotScript> OpenedSlot;
    /// A place's power.
    Enums::TypeItem PlaceType = Enums::TypeItem::None;

    STRIVANE_FIELDS(PowerUIEmpty, Locker, OpenedSlot, PlaceType)
};

/// What a tile is dropped on: an equip slot or a place. Its only children are tiles.
class SlotsPower : public Component, public ui::DropTarget {
public:
    /// An equip slot, which takes any power.
    bool isLocal = false;
    /// The power that a place takes.
    Enums::TypeItem Type = Enums::TypeItem::None;
    bool isFull = false;

    /// Its first tile, or null.
    Object* item() const { return isFull ? GetObject().Children().front() : nullptr; }
    bool IsOpen() const { return GetObject().IsActiveSelf(); }
    bool Holds(Enums::TypeItem type) const;
    /// Whether no open equip slot holds this power.
    static bool CheickingSlots(Enums::TypeItem type);

    void OnDrop() override;
    void OnChildrenChanged() override { isFull = !GetObject().Children().empty(); }

    STRIVANE_FIELDS(SlotsPower, isLocal, Type)
};

} // namespace strivane
