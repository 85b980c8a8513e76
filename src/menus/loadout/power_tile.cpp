/*
 * Moves a tile between its place and the equip slots, by tap or by drag. A tap sets the tile's
 * state at once, lets `PowerUI` fly it over and settles it on landing. A drag hangs it on the
 * travelling layer, where either a drop target takes it or the end of the drag sends it back. Both
 * restore the saved loadout first, so that they act on slots already filled.
 */
#include "menus/loadout/power_tile.h"

#include "menus/loadout/loadout_panel.h"
#include "menus/loadout/slots.h"
#include "platform/ui/button.h"

namespace strivane {

void PowerUIItem::OnStart() {
    PowerButton->clicked.Add(this, [this] { OnClick(); });
}

Enums::TypeItem PowerUIItem::Power() const {
    return GetObject().Require<DragHandeler>().Type;
}

void PowerUIItem::OnClick() {
    // Read before restoring, which may itself equip this very tile. The tap then goes to
    // `FlyToSlot`, which finds the power already held and does nothing, instead of sending the
    // tile back.
    const bool wasEquipped = isInTarget;
    PowerUI::inctance->RestoreSavedLoadout();
    if (wasEquipped) {
        FlyToPlace();
    } else {
        FlyToSlot();
    }
}

void PowerUIItem::FlyToSlot() {
    PowerUI& screen = *PowerUI::inctance;
    const int index = screen.RetunEmptyIndex(Power());
    if (index < 0) {
        return;
    }
    isInTarget = true;
    TarggetIndex = index;
    screen.Fly(*this, screen.ListSlots[index]->GetObject(), [this, index] { PutInSlot(index); });
}

void PowerUIItem::FlyToPlace() {
    PowerUI& screen = *PowerUI::inctance;
    isInTarget = false;
    screen.Fly(*this, screen.ListPos[CurrntIndex]->GetObject(), [this] { PutInPlace(); });
}

void PowerUIItem::PutInSlot(int index) {
    isInTarget = true;
    TarggetIndex = index;
    SettleIn(PowerUI::inctance->ListSlots[index]->GetObject());
}

void PowerUIItem::PutInPlace() {
    isInTarget = false;
    // Needs a power that has a place; `RebuildTiles` makes tiles for no others.
    CurrntIndex = PowerUI::inctance->ReturnIndexPos(Power());
    SettleIn(PowerUI::inctance->ListPos[CurrntIndex]->GetObject());
}

void PowerUIItem::SettleIn(Object& holder) const {
    GetObject().SetParent(&holder, Keep::LocalPlacement);
    // Undoes the size and scale left over from a flight or a drag.
    GetObject().SetLocalScale(1);
    ui::Rect::Of(GetObject()).FillParent();
}

void DragHandeler::OnBeginDrag(const ui::Pointer& /*pointer*/) {
    Object& tile = GetObject();
    startPosition = tile.Position();
    // Comes before the tile changes parent: restoring may move this tile into a slot, and later
    // that would pull it from under the finger.
    PowerUI::inctance->RestoreSavedLoadout();
    itemBeingDragged = tile;
    tile.SetParent(Container.Get());
    // Otherwise the tile would catch the pointer itself and hide the slot beneath it.
    tile.Require<ui::Group>().blocksTouch = false;
}

void DragHandeler::OnDrag(const ui::Pointer& pointer) {
    GetObject().SetPosition(Vec3(pointer.position, 0));
}

void DragHandeler::OnEndDrag() {
    itemBeingDragged = nullptr;
    GetObject().Require<ui::Group>().blocksTouch = true;
    // Still on the travelling layer means that no target took it, so the drop has to be handled
    // before the end of the drag.
    if (Container == GetObject().Parent()) {
        GetObject().Require<PowerUIItem>().PutInPlace();
    }
}

void DragHandeler::OnDisabled() {
    if (itemBeingDragged == GetObject()) {
        itemBeingDragged = nullptr;
    }
}

} // namespace strivane
