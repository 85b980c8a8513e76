#pragma once

#include "core/enums.h"
#include "core/panels/panel.h"
#include "platform/scene/tween.h"

#include <array>

namespace strivane {

namespace ui {
class Text;
}
class PowerUIEmpty;
class PowerUIItem;
class SlotsPower;

/// The loadout: each owned power is a tile, and those in the open slots go into the next race, one of a kind at most.
/// It is saved after a drop and when the screen closes.
class PowerUI : public GlobalGenericClass {
public:
    static inline Handle<PowerUI> inctance;

    /// The seconds of a tile's flight, of a scroll, and from the opening until the saved loadout is in its slots.
    float DurationMove = 0.5f;
    float Duration = 0.5f;
    float DurationToBuildAgain = 0.1f;

    /// For each power: its count, the template of its tiles and its place. "RPG" is the shadow.
    Handle<ui::Text> DronTxt, RPGTxt, InvisableTxt, SpeedTxt, TrapTxt, ShieldTxt;
    Handle<PowerUIItem> DronItem, RPGItem, InvisableItem, SpeedItem, TrapItem, ShieldItem;
    Handle<PowerUIEmpty> DronPlaces, RPGPlaces, InvisablePlaces, SpeedPlaces, TrapPlaces, ShieldPlaces;

    /// The tiles that the last opening made.
    std::vector<Handle<PowerUIItem>> ListPower;
    /// The equip slots' frames, and the slots in them.
    std::vector<Handle<PowerUIEmpty>> ListTarget;
    std::vector<Handle<SlotsPower>> ListSlots;
    /// The places: drone, shadow, invisibility, shield, turbo, trap.
    std::vector<Handle<PowerUIEmpty>> ListPos;

    /// The layer on which tiles travel.
    Handle<Object> Container;
    /// The list of places and its two ends, all with the same parent.
    Handle<Object> ScrollContainer, PosUp, PosDown;
    /// Takes every touch while a tile flies.
    Handle<Object> RayCasterPanel;
    Handle<ui::Button> CloseButton, UpButton, DownButton;

    void Show() override;

    /// Makes the equipped tiles the player's powers.
    void SaveListPower();
    /// Puts the saved powers into the slots, unless that has been done since the opening.
    void RestoreSavedLoadout();
    /// The index of the type's place; -1 when it has none.
    int ReturnIndexPos(Enums::TypeItem type) const;
    /// The first open slot that is free; -1 when there is none, or when any slot holds this power.
    int RetunEmptyIndex(Enums::TypeItem type) const;
    /// Puts the list at its top at once, stopping a scroll that is under way.
    void ShowTop() const;
    /// Takes a tile to the position and the size of `holder`, and then calls `land`.
    void Fly(PowerUIItem& tile, Object& holder, std::function<void()> land);

    void OnLoaded() override;
    void OnCreated() override { inctance = this; }
    void OnStart() override;
    void OnFrame() override { ShowCounts(); }
    void OnDisabled() override;

    STRIVANE_FIELDS(PowerUI, DurationMove, Duration, DurationToBuildAgain, DronTxt, RPGTxt, InvisableTxt, SpeedTxt,
                    TrapTxt, ShieldTxt, DronItem, RPGItem, InvisableItem, SpeedItem, TrapItem, ShieldItem, DronPlaces,
                    RPGPlaces, InvisablePlaces, SpeedPlaces, TrapPlaces, ShieldPlaces, ListTarget, Container,
                    ScrollContainer, PosUp, PosDown, RayCasterPanel, CloseButton, UpButton, DownButton)

private:
    static constexpr int kPowers = 6;

    // In the order of ListPos.

    std::array<Handle<ui::Text>, kPowers> Counts() const;
    std::array<Handle<PowerUIItem>, kPowers> Templates() const;

    void RebuildTiles();
    void ShowCounts() const;
    Task KeepSlotsCurrent();
    void ShowCountdowns() const;
    void ScrollTo(const Object& end) const;

    /// Until it is false the slots do not show the loadout, and must not be saved as it.
    bool _restorePending = true;
    Tween _flight;
};

} // namespace strivane
