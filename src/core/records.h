#pragma once

#include "core/enums.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The catalogue's, the XP table's and the saves' records. Their JSON has these fields, in this order, with
// enumerations as numbers; players' saves are in that form.

namespace strivane::KovatrimCore {

struct Upgrade {
    std::string Name;
    int Value = 0;
    float Price = 0;

    bool operator==(const Upgrade&) const = default;
    STRIVANE_FIELDS(Upgrade, Name, Value, Price)
};

/// One item of the catalogue, or an owned copy of it.
struct VirtualItem {
    std::string DisplayName;
    std::string ItemID;
    Enums::VirtualCurrency VC = Enums::VirtualCurrency::Gold;
    /// A list price; what a player pays is in the back end's store listing.
    int Currency = 0;
    int CountArray = 0;
    std::vector<KovatrimCore::Upgrade> Upgrade;
    std::string ValueDolar;
    Enums::Category Category = Enums::Category::VirtualItem;
    Enums::VirtualItem Item = Enums::VirtualItem::Arms;
    Enums::TypeItem Type = Enums::TypeItem::None;
    /// When an owned timed item began, by the server clock.
    std::string StartDurationId;
    /// When it expires.
    std::string AssociatedId;
    int Amount = 0;
    /// The number on a package's "free" badge.
    int Free = 0;
    int XPLevelRequired = 0;

    bool IsTimed() const { return Item == Enums::VirtualItem::Condition; }

    bool operator==(const VirtualItem&) const = default;
    STRIVANE_FIELDS(VirtualItem, DisplayName, ItemID, VC, Currency, CountArray, Upgrade, ValueDolar, Category, Item,
                    Type, StartDurationId, AssociatedId, Amount, Free, XPLevelRequired)
};

/// The first item of the type, or null.
const VirtualItem* FindItem(const std::vector<VirtualItem>& items, Enums::TypeItem type);
/// The first item with exactly this id, or null.
const VirtualItem* FindItem(const std::vector<VirtualItem>& items, std::string_view id);
const VirtualItem* FindItemIgnoringCase(const std::vector<VirtualItem>& items, std::string_view id);

/// The power that an item of this type gives; None for any other item.
Enums::PunchType PowerOf(Enums::TypeItem type);
/// The inverse of PowerOf.
Enums::TypeItem ItemOf(Enums::PunchType power);

/// The item catalogue.
struct KovatrimIAPManagerRun {
    std::vector<VirtualItem> VI;

    STRIVANE_FIELDS(KovatrimIAPManagerRun, VI)
};

/// One level of the XP table.
struct XPSystem {
    int XPLevel = 0;
    /// The points from the level before to this one.
    int XPPoint = 0;
    /// The total at which this level is reached.
    int ComulatedPoint = 0;

    STRIVANE_FIELDS(XPSystem, XPLevel, XPPoint, ComulatedPoint)
};

/// The XP table, in level order. The rows belong to the asset that they were read from.
struct KovatrimXPManagerRun {
    std::span<const XPSystem> XPList;
};

/// The owned items as they are stored.
struct ItemPlayerList {
    std::vector<VirtualItem> list;

    STRIVANE_FIELDS(ItemPlayerList, list)
};

/// The equipped powers as they are stored.
struct ArmsPlayerList {
    std::vector<Enums::PunchType> list;

    STRIVANE_FIELDS(ArmsPlayerList, list)
};

struct TitleData {
    std::string Key;
    std::string Value;

    bool operator==(const TitleData&) const = default;
    STRIVANE_FIELDS(TitleData, Key, Value)
};

/// The cloud save.
struct PlayerSaveLoad {
    int Gold = 0;
    int Diamond = 0;
    /// The level.
    int XP = 0;
    int LegaResult = 0;
    int CurrentDailyChallenge = 1;
    std::vector<Enums::PunchType> ArmsPlayer;
    /// The owned timed items, whole.
    std::vector<VirtualItem> ItemPlayer;
    /// Every other owned item, by its type alone.
    std::vector<Enums::TypeItem> ItemHelper;
    int Slot = 0;
    VirtualItem CurrentPlayer;
    std::vector<TitleData> GeneralData;

    STRIVANE_FIELDS(PlayerSaveLoad, Gold, Diamond, XP, LegaResult, CurrentDailyChallenge, ArmsPlayer, ItemPlayer,
                    ItemHelper, Slot, CurrentPlayer, GeneralData)
};

} // namespace strivane::KovatrimCore
