// The wallet's items: grants, removals, timed items and names.

#include "backend/cloud_save.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "core/logger.h"
#include "core/text_compare.h"
#include "economy/economy_script.h"
#include "localisation/language_manager.h"
#include "wire/numbers.h"

#include <fmt/core.h>

#include <algorithm>

namespace strivane {
namespace {

using Enums::TypeItem;
using KovatrimCore::VirtualItem;

/// Units are stored one by one, so a grant is kept to what the store can bear.
constexpr int kLargestGrant = 1000;
// The 365.0 makes the whole product a double; as int it would overflow, being 3,153,600,000
// seconds. The cap keeps a listed duration within what the cast and the date sum can take.
constexpr double kLongestDuration = 100 * 365.0 * 24 * 60 * 60;
constexpr int kSlotsOfThreePack = 3;

// Two types may share a key, as speed and powerbooster do. The entry for xp is the text to show,
// not a language key, so the name lookups treat that type apart.
constexpr std::pair<TypeItem, const char*> kNameKeys[] = {
    {TypeItem::speed, "FR.SpaceVelocity"},
    {TypeItem::powerbooster, "FR.SpaceVelocity"},
    {TypeItem::dron, "FR.DroneAttack"},
    {TypeItem::shadow, "FR.Shadow"},
    {TypeItem::shield, "FR.Shield"},
    {TypeItem::trap, "FR.Trap"},
    {TypeItem::invisible, "FR.Invisible"},
    {TypeItem::boy1, "FR.AronKnight"},
    {TypeItem::boy2, "FR.CyberX"},
    {TypeItem::boy3, "FR.John"},
    {TypeItem::girl1, "FR.JessieBot"},
    {TypeItem::girl2, "FR.EmmaFrozen"},
    {TypeItem::xp, "XP"},
    {TypeItem::slot, "FR.1Power"},
    {TypeItem::package, "FR.Packages"},
    {TypeItem::doublepoint, "FR.DoublePoints"},
    {TypeItem::triplepoint, "FR.TriplePoints"},
    {TypeItem::threepowerslots, "FR.3Power"},
    {TypeItem::doublepower, "FR.DoublePower"},
    {TypeItem::doublegold, "FR.DoubleGold"},
};

// This is the live list, not a copy. Adding or erasing can invalidate pointers and references to
// its elements.
std::vector<VirtualItem>& Owned() {
    return GameManager::Player.ItemPlayer;
}

DateTime Now() {
    return DataInitialize::Get().ServerDateTime;
}

// Takes out one unit and leaves further ones of the same type in place.
bool RemoveFirst(std::vector<VirtualItem>& items, TypeItem type) {
    const auto found = std::ranges::find(items, type, &VirtualItem::Type);
    if (found == items.end()) {
        return false;
    }
    items.erase(found);
    return true;
}

/// An expiry that cannot be read reads as none.
std::optional<DateTime> ExpiryOf(const VirtualItem& item) {
    return ParseDateTime(item.AssociatedId);
}

// A timed item has one entry, however often it is granted: StartDurationId holds the time of the
// latest grant and AssociatedId the expiry, both as text.
void GrantTimed(const VirtualItem& item) {
    // Worked out before the entry is touched, because it builds on the old expiry. With 600
    // seconds left and 3600 listed, the new expiry is 4200 seconds from now.
    const DateTime expiry = EconomyScript::ReturnCustomCondition(item.Type);
    const auto found = std::ranges::find(Owned(), item.Type, &VirtualItem::Type);
    VirtualItem& owned = found != Owned().end() ? *found : Owned().emplace_back(item);
    owned.StartDurationId = FormatDateTime(Now());
    owned.AssociatedId = FormatDateTime(expiry);
}

// The item must not be an element of the owned list, since it is read again after a push that may
// move that list's elements.
void GrantUnit(const VirtualItem& item) {
    Owned().push_back(item);
    // An active doublepower is used up by the first power unit it doubles. With one of them owned,
    // a grant of 3 powers adds 4 units.
    if (item.Item == Enums::VirtualItem::Arms && EconomyScript::IsActive(TypeItem::doublepower)) {
        Owned().push_back(item);
        RemoveFirst(Owned(), TypeItem::doublepower);
    }
}

// An unknown id becomes None, which has no row in kNameKeys and so ends up as an empty name.
TypeItem TypeOf(std::string_view id) {
    const VirtualItem* item = EconomyScript::GetItemById(id);
    return item != nullptr ? item->Type : TypeItem::None;
}

} // namespace

void EconomyScript::GivePlayerItems(TypeItem type, int Amount, bool IsSave) {
    const VirtualItem* item = FindItem(DataInitialize::Get().IAP.VI, type);
    if (item == nullptr) {
        return;
    }
    // Zero passes: it adds nothing, but the items are still stored and the event raised.
    if (Amount < 0 || Amount > kLargestGrant) {
        KovatrimCore::Logger::LogWarning(fmt::format("A grant of {} {} was refused", Amount, item->ItemID));
        return;
    }
    // Unit by unit, since each one can change the next: a timed unit extends the expiry that the
    // one before it set, and a doublepower may be gone after the first.
    for (int unit = 0; unit < Amount; ++unit) {
        (item->IsTimed() ? GrantTimed : GrantUnit)(*item);
    }
    // Storing and announcing once, after the loop, covers the whole grant.
    GameManager::Player.StoreItems();
    InPurchased.Raise();
    if (IsSave) {
        TriggerSave();
    }
}

void EconomyScript::RemoveItemFromPlayer(TypeItem type, bool IsSaveLoad) {
    Player& player = GameManager::Player;
    const bool removed = RemoveFirst(Owned(), type);

    // The power goes before the upload, which would otherwise keep it equipped.
    const auto equipped = std::ranges::find(player.ArmsPlayer, KovatrimCore::PowerOf(type));
    // While another unit of the type is still owned, the power stays equipped.
    if (equipped != player.ArmsPlayer.end() && FindItem(Owned(), type) == nullptr) {
        player.ArmsPlayer.erase(equipped);
        player.StoreArms();
    }
    if (removed) {
        // This upload does not wait for the quiet gap and does not depend on IsSaveLoad.
        player.StoreItems();
        SaveNow();
    }
    if (IsSaveLoad) {
        TriggerSave();
    }
}

// Changes the opponent's list in memory; nothing is stored, uploaded or announced here.
void EconomyScript::RemoveItemFromOpponent(TypeItem type) {
    RemoveFirst(DataInitialize::Get().Opponent.ItemPlayer, type);
}

void EconomyScript::GivePlayerArms(TypeItem type) {
    // A type that has no power is skipped, so None is not added to the equipped powers.
    if (const Enums::PunchType power = KovatrimCore::PowerOf(type); power != Enums::PunchType::None) {
        GameManager::Player.ArmsPlayer.push_back(power);
    }
    GameManager::Player.StoreArms();
}

void EconomyScript::SetCurrentPlayer(TypeItem type, bool SaveLoad) {
    GameManager::Player.SetCurrentPlayer(NameOf(type), SaveLoad);
    OnSetItem.Raise();
}

const VirtualItem* EconomyScript::GetItemById(std::string_view id) {
    return FindItem(DataInitialize::Get().IAP.VI, id);
}

// The listing is matched by the type's name, ignoring case. The result points into the loaded
// settings, so it must not be kept beyond a change of them.
const StoreItem* EconomyScript::FindListing(TypeItem type) {
    const auto& entries = DataInitialize::Get().SettingGame.Store.Store;
    const auto found = std::ranges::find_if(
        entries, [&](const StoreItem& entry) { return EqualsIgnoringCase(entry.ItemId, NameOf(type)); });
    return found == entries.end() ? nullptr : &*found;
}

// Counts units, not kinds: two units of one power count as 2, equipped or not.
int EconomyScript::CountArmsPlayer() {
    return static_cast<int>(std::ranges::count(Owned(), Enums::VirtualItem::Arms, &VirtualItem::Item));
}

// With 1 permanent slot and both timed items active, the result is 1 + 1 + 3 = 5.
int EconomyScript::CountPlayerSlot() {
    return GameManager::Player.Slot + (IsActive(TypeItem::slot) ? 1 : 0) +
           (IsActive(TypeItem::threepowerslots) ? kSlotsOfThreePack : 0);
}

// The argument only supplies the id; whether it is timed and when it expires are read from the
// owned copy.
bool EconomyScript::CheckingItem(const VirtualItem& item) {
    const VirtualItem* owned = FindItemIgnoringCase(Owned(), item.ItemID);
    if (owned == nullptr || !owned->IsTimed()) {
        return false;
    }
    const std::optional<DateTime> expiry = ExpiryOf(*owned);
    // An empty expiry means no limit. One that is filled but unreadable counts as expired, and one
    // equal to the current time is still active.
    return owned->AssociatedId.empty() || (expiry && *expiry >= Now());
}

bool EconomyScript::IsActive(TypeItem type) {
    const VirtualItem* owned = FindItem(Owned(), type);
    return owned != nullptr && CheckingItem(*owned);
}

std::chrono::seconds EconomyScript::CalclateDurationItem(const VirtualItem& item) {
    const VirtualItem* owned = FindItemIgnoringCase(Owned(), item.ItemID);
    if (owned == nullptr) {
        // Subtracting the start of the day leaves the time since midnight: at 15:30 that is 55,800
        // seconds.
        return Now() - std::chrono::floor<std::chrono::days>(Now());
    }
    // An owned copy whose expiry cannot be read gives zero.
    return ExpiryOf(*owned).value_or(Now()) - Now();
}

DateTime EconomyScript::ReturnCustomCondition(TypeItem type) {
    const StoreItem* listing = FindListing(type);
    if (listing == nullptr) {
        // Without a listing there is no duration, so a grant would expire at the current time.
        return Now();
    }
    // CustomData holds the duration in seconds, as text. Unreadable or negative text counts as 0.
    const double seconds = std::clamp(ParseDouble(listing->CustomData).value_or(0), 0.0, kLongestDuration);
    const VirtualItem* owned = FindItem(Owned(), type);
    // Starts from the later of now and the old expiry, so that time already lapsed is not
    // deducted: an item that expired an hour ago and is listed with 1800 seconds runs until 1800
    // seconds from now.
    const DateTime start = owned != nullptr ? std::max(Now(), ExpiryOf(*owned).value_or(Now())) : Now();
    return start + std::chrono::seconds(static_cast<std::int64_t>(seconds));
}

std::string EconomyScript::RetrunKeyFromDisplayNamekey(TypeItem type) {
    const auto* found = std::ranges::find(kNameKeys, type, [](const auto& row) { return row.first; });
    return found == std::end(kNameKeys) ? "" : found->second;
}

std::string EconomyScript::RetrunKeyFromDisplayName(TypeItem type) {
    const std::string key = RetrunKeyFromDisplayNamekey(type);
    // The key for xp is already the text to show, so it skips the language lookup.
    return type == TypeItem::xp ? key : LanguageManager::Get().GetText(key);
}

std::string EconomyScript::RetrunKeyFromDisplayName(TypeItem type, ui::Text& field) {
    const std::string key = RetrunKeyFromDisplayNamekey(type);
    return type == TypeItem::xp ? key : LanguageManager::Get().GetText(field, key);
}

std::string EconomyScript::GetVirtualItemNameRetrunKeyLangauge(std::string_view id) {
    return RetrunKeyFromDisplayNamekey(TypeOf(id));
}

std::string EconomyScript::GetVirtualItemName(std::string_view id) {
    return RetrunKeyFromDisplayName(TypeOf(id));
}

std::string EconomyScript::GetVirtualItemName(std::string_view id, ui::Text& field) {
    return RetrunKeyFromDisplayName(TypeOf(id), field);
}

std::string EconomyScript::GetDisplayItemName(std::string_view id, ui::Text& field) {
    // The catalogue is asked first because GetVirtualItemName answers an unknown id with empty
    // text, which would hide the id from the caller.
    return GetItemById(id) != nullptr ? GetVirtualItemName(id, field) : std::string(id);
}

} // namespace strivane
