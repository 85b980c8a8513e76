/*
 * Turns the player's owned powers into tiles, and the tiles in the open slots back into the saved
 * loadout. Opening the screen puts new tiles in their places, and a moment later
 * `RestoreSavedLoadout` moves the saved ones into the slots. Until then `_restorePending` keeps
 * `SaveListPower` from replacing the loadout with the still empty slots. Saving goes by the tiles'
 * `isInTarget` and `TarggetIndex`, while a slot knows that it is full from its children. A
 * coroutine opens and closes the slots as the player's slot count changes.
 */
#include "menus/loadout/loadout_panel.h"

#include "core/game_manager.h"
#include "core/widgets/taps.h"
#include "economy/economy_script.h"
#include "menus/loadout/power_tile.h"
#include "menus/loadout/slots.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "platform/ui/tweens.h"

#include <algorithm>

namespace strivane {
namespace {

using Enums::TypeItem;

/// The slots before this one are the permanent ones.
constexpr int kFirstExtraSlot = 2;

/// The timed item whose time a slot shows.
TypeItem ItemBehind(int slot) {
    if (slot < kFirstExtraSlot) {
        return TypeItem::None;
    }
    // Slot 2 follows `slot` while that item is active and `threepowerslots` otherwise; slots 3 and
    // up follow `threepowerslots` in either case.
    const bool single = slot == kFirstExtraSlot && EconomyScript::IsActive(TypeItem::slot);
    return single ? TypeItem::slot : TypeItem::threepowerslots;
}

template <class List, class Test>
int IndexWhere(const List& list, Test test) {
    const auto found = std::ranges::find_if(list, test);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

} // namespace

void PowerUI::OnLoaded() {
    // `Counts` and `Templates` must keep this same order, because one index serves all three:
    // shield is 3 here, although the header declares its fields last.
    ListPos = {DronPlaces, RPGPlaces, InvisablePlaces, ShieldPlaces, SpeedPlaces, TrapPlaces};
    for (const Handle<PowerUIEmpty> frame : ListTarget) {
        // The slot component sits on the locker object itself, so switching the locker on or off
        // is what opens or closes the slot. Both lists share their indices.
        ListSlots.emplace_back(frame->Locker->Require<SlotsPower>());
    }
}

auto PowerUI::Counts() const -> std::array<Handle<ui::Text>, kPowers> {
    return {DronTxt, RPGTxt, InvisableTxt, ShieldTxt, SpeedTxt, TrapTxt};
}

auto PowerUI::Templates() const -> std::array<Handle<PowerUIItem>, kPowers> {
    return {DronItem, RPGItem, InvisableItem, ShieldItem, SpeedItem, TrapItem};
}

void PowerUI::OnStart() {
    HideOnTap(CloseButton);
    OnTap(UpButton, this, [this] { ScrollTo(*PosUp); });
    OnTap(DownButton, this, [this] { ScrollTo(*PosDown); });
}

void PowerUI::ScrollTo(const Object& end) const {
    // A scroll still under way would go on pulling the list towards the other end.
    tween::KillAll(ScrollContainer);
    tween::MoveLocal(*ScrollContainer, end.LocalPosition(), Duration);
}

void PowerUI::ShowTop() const {
    tween::KillAll(ScrollContainer);
    ScrollContainer->SetPosition(PosUp->Position());
}

void PowerUI::Show() {
    // Read before the base call opens the panel. Showing it again while open must not rebuild the
    // tiles, since tapped changes are not yet saved and would be lost.
    const bool wasOpen = IsShown();
    GlobalGenericClass::Show();
    if (wasOpen) {
        return;
    }
    RebuildTiles();
    ShowCounts();
    // A flight that was killed at the last closing may not have reached the step that turns this
    // off.
    RayCasterPanel->SetActive(false);
    _restorePending = true;
    CallAfter(DurationToBuildAgain, [this] { RestoreSavedLoadout(); });
    Run(KeepSlotsCurrent());
}

void PowerUI::OnDisabled() {
    // A tile stopped on its way to a slot is still saved as equipped, because its fields were set
    // before it took off.
    _flight.Kill();
    SaveListPower();
}

void PowerUI::RebuildTiles() {
    for (const Handle<PowerUIItem> old : std::exchange(ListPower, {})) {
        // It lasts until the frame ends, and must not be counted meanwhile.
        Object& tile = old->GetObject();
        tile.SetActive(false);
        // Leaving its place or slot at once also keeps the old tile from being picked when the
        // saved loadout is restored.
        tile.SetParent(Container.Get());
        tile.Destroy();
    }
    for (const KovatrimCore::VirtualItem& item : GameManager::Player.ItemPlayer) {
        const int place = ReturnIndexPos(item.Type);
        // Owned items that are not powers have no place and get no tile.
        if (place < 0) {
            continue;
        }
        Object& made = World::Copy(Templates()[place]->GetObject(), {.parent = Container.Get()});
        auto& tile = made.Require<PowerUIItem>();
        tile.PutInPlace();
        tile.NameText->SetText(EconomyScript::GetDisplayItemName(NameOf(item.Type), *tile.NameText));
        // Only after `PutInPlace` is the parent the power's place; before that it is the
        // travelling layer.
        made.Require<DragHandeler>().startParent = made.Parent();
        made.SetActive(true);
        ListPower.emplace_back(tile);
    }
}

void PowerUI::RestoreSavedLoadout() {
    // A tap or a drag may restore the loadout before the delay is over; the delayed call then
    // finds the flag cleared and does nothing.
    if (!std::exchange(_restorePending, false)) {
        return;
    }
    const std::vector<Enums::PunchType>& saved = GameManager::Player.ArmsPlayer;
    for (int k = 0; k < std::min(std::ssize(saved), std::ssize(ListSlots)); ++k) {
        const TypeItem type = KovatrimCore::ItemOf(saved[k]);
        const int place = ReturnIndexPos(type);
        // A slot that has closed since the save, or a power that another open slot already holds,
        // is passed over. The powers after it still go to the slots of their own index.
        if (place < 0 || !ListSlots[k]->IsOpen() || ListSlots[k]->isFull || !SlotsPower::CheickingSlots(type)) {
            continue;
        }
        if (const Object* tile = ListPos[place]->GetObject().Require<SlotsPower>().item()) {
            tile->Require<PowerUIItem>().PutInSlot(k);
        }
    }
    ShowCounts();
}

void PowerUI::SaveListPower() {
    if (_restorePending) {
        return;
    }
    // The list is cleared and stored first, so that a loadout with nothing equipped is saved too,
    // when the loop below adds nothing.
    GameManager::Player.ArmsPlayer.clear();
    GameManager::Player.StoreArms();
    for (int slot = 0; slot < std::ssize(ListSlots); ++slot) {
        const int equipped = IndexWhere(
            ListPower, [&](const Handle<PowerUIItem>& tile) { return tile->isInTarget && tile->TarggetIndex == slot; });
        if (equipped >= 0 && ListSlots[slot]->IsOpen()) {
            EconomyScript::GivePlayerArms(ListPower[equipped]->Power());
        }
    }
}

void PowerUI::ShowCounts() const {
    // Tiles in slots, in flight or under the finger have another parent: with three owned and one
    // equipped, the count is 2.
    for (int place = 0; place < kPowers; ++place) {
        Counts()[place]->SetText(std::to_string(ListPos[place]->GetObject().Children().size()));
    }
}

int PowerUI::ReturnIndexPos(TypeItem type) const {
    return IndexWhere(ListPos, [&](const Handle<PowerUIEmpty>& place) { return place->PlaceType == type; });
}

int PowerUI::RetunEmptyIndex(TypeItem type) const {
    // Closed slots count here too, unlike in `CheickingSlots`.
    if (std::ranges::any_of(ListSlots, [&](const Handle<SlotsPower>& slot) { return slot->Holds(type); })) {
        return -1;
    }
    return IndexWhere(ListSlots, [](const Handle<SlotsPower>& slot) { return slot->IsOpen() && !slot->isFull; });
}

void PowerUI::Fly(PowerUIItem& tile, Object& holder, std::function<void()> land) {
    Object& flier = tile.GetObject();
    flier.SetParent(Container.Get());
    // The target slot stays empty until the tile lands, so a second tap in the meantime could pick
    // the same one.
    RayCasterPanel->SetActive(true);
    _flight = Sequence(tile)
                  .Then(tween::Move(flier, holder.Position(), DurationMove))
                  .With(tween::Resize(ui::Rect::Of(flier), ui::Rect::Of(holder).Size(), DurationMove))
                  .InRealTime()
                  .OnComplete(this, [this, land = std::move(land)] {
                      // The tile settles in its holder before touches are let through again.
                      land();
                      RayCasterPanel->SetActive(false);
                  });
}

Task PowerUI::KeepSlotsCurrent() {
    for (;;) {
        const int open = EconomyScript::CountPlayerSlot();
        for (int slot = 0; slot < std::ssize(ListTarget); ++slot) {
            // With three slots open, indices 0 to 2 are switched on and the rest off.
            ListTarget[slot]->Locker->SetActive(slot < open);
        }
        co_await RealSeconds(1);
        ShowCountdowns();
    }
}

void PowerUI::ShowCountdowns() const {
    for (int slot = 0; slot < std::ssize(ListTarget); ++slot) {
        ListTarget[slot]->OpenedSlot->Follow(ListSlots[slot]->IsOpen() ? ItemBehind(slot) : TypeItem::None);
    }
}

} // namespace strivane
