/*
 * Decides where a dragged tile may land and shows how much time a timed slot has left. `OnDrop`
 * finds the tile through `DragHandeler::itemBeingDragged`, settles it and saves the loadout at
 * once. A refused drop changes nothing here; the tile's own `OnEndDrag` then returns it to its
 * place.
 */
#include "menus/loadout/slots.h"

#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/widgets/time_left.h"
#include "economy/economy_script.h"
#include "menus/loadout/loadout_panel.h"
#include "menus/loadout/power_tile.h"
#include "platform/ui/text.h"

#include <algorithm>

namespace strivane {
namespace {

/// The share of a timed item's period that has passed.
float Elapsed(const KovatrimCore::VirtualItem& item) {
    const std::optional<DateTime> start = ParseDateTime(item.StartDurationId);
    const std::optional<DateTime> expiry = ParseDateTime(item.AssociatedId);
    // Unreadable dates count as nothing passed, and so does an empty or reversed period, which
    // would spoil the division below.
    if (!start || !expiry || *expiry <= *start) {
        return 0;
    }
    const std::chrono::duration<float> passed = DataInitialize::Get().ServerDateTime - *start;
    // For a period from 10:00 to 14:00, a server time of 11:00 gives 0.25; past the end it stays
    // at 1.
    return std::clamp(passed / (*expiry - *start), 0.0f, 1.0f);
}

} // namespace

void PowerUISlotScript::Follow(Enums::TypeItem type) const {
    const bool active = EconomyScript::IsActive(type);
    GetObject().SetActive(active);
    if (active) {
        const KovatrimCore::VirtualItem& item = *FindItem(GameManager::Player.ItemPlayer, type);
        DurationImage->fill = Elapsed(item);
        DurationText->SetText(TimeLeft(EconomyScript::CalclateDurationItem(item)).HoursMinutesSeconds());
    }
}

bool SlotsPower::Holds(Enums::TypeItem type) const {
    // `item` is null in an empty slot, so `isFull` has to be tested first.
    return isFull && item()->Require<DragHandeler>().Type == type;
}

bool SlotsPower::CheickingSlots(Enums::TypeItem type) {
    return std::ranges::none_of(PowerUI::inctance->ListSlots,
                                [&](const Handle<SlotsPower>& slot) { return slot->IsOpen() && slot->Holds(type); });
}

void SlotsPower::OnDrop() {
    // The dragged tile has already left its slot, so it can be dropped back into the same one.
    if (isFull || !DragHandeler::itemBeingDragged) {
        return;
    }
    auto& tile = DragHandeler::itemBeingDragged->Require<PowerUIItem>();
    if (!CheickingSlots(tile.Power()) || !(isLocal || Type == tile.Power())) {
        return;
    }
    PowerUI& screen = *PowerUI::inctance;
    if (isLocal) {
        tile.PutInSlot(static_cast<int>(std::ranges::find(screen.ListSlots, Handle(this)) - screen.ListSlots.begin()));
    } else {
        tile.PutInPlace();
    }
    (Type == Enums::TypeItem::None ? SoundManager::Get().Draging : SoundManager::Get().Droping)->Play();
    // Saving reads the tile's fields, so it has to follow the placing.
    screen.SaveListPower();
}

} // namespace strivane
