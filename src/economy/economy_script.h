#pragma once

#include "core/records.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "wire/backend.h"
#include "wire/date_time.h"
#include "wire/web_api.h"

#include <chrono>

namespace strivane {

namespace ui {
class Text;
}

/// The wallet and the inventory. Each change goes to `GameManager::Player` and to the protected store, and then raises
/// the events. A balance stops at the largest int; a negative amount is refused and logged.
class EconomyScript : public Component {
public:
    static inline Handle<EconomyScript> instance;

    /// Settings of the build.
    static std::string PinDES;
    static std::string InitializerPinDES;
    static std::string PinDES3;
    static std::string InitializerPinDES3;
    /// The digest that the catalogue resource must have.
    static std::string hash;
    static void SetPassword(std::string password) { PinDES = std::move(password); }
    static void SetInitializerPassword(std::string password) { InitializerPinDES = std::move(password); }

    /// After every change of a balance, the experience or the items.
    Event<> InPurchased;
    /// After a spend, before InPurchased.
    Event<> OnBalanceChange;
    /// After a character was selected.
    Event<> OnSetItem;

    // Balances. `IsSaveLoad` triggers a cloud save.

    /// False, changing nothing, when the stored balance is too low; `EnableMessage` then tells the player so.
    [[nodiscard]] bool TakeGold(int Amount, bool EnableMessage, bool IsSaveLoad);
    [[nodiscard]] bool TakeDiamond(int Amount, bool EnableMessage, bool IsSaveLoad);
    /// Counts twice while a `doublegold` item is active.
    void GiveGold(int Amount, bool IsSaveLoad);
    void GiveDiamond(int Amount, bool IsSaveLoad);
    /// Diamonds when it names those, else gold.
    void GiveCurrency(Enums::VirtualCurrency currency, int amount, bool save);
    /// Pays one reward of a daily challenge level.
    void GiveReward(const API::Rewarded& reward, bool IsSaveLoad);
    /// Pays for the player's place in the league that has just ended.
    void GiveRewardLeague();
    /// The row that this pays; null when the place has none.
    static const KovatrimLeague::Rewarded* LeagueEndReward();

    // Experience

    /// Stores the new points and level at once and sends them to the back end. They count as unsent until ConfirmXP.
    void GiveXPPoint(int Amount);
    /// The back end has taken this total.
    static void ConfirmXP(int points);
    /// For after a login or a cloud save has set the points: brings back a higher total that is still unsent.
    void RestoreUnsentXP();

    // Items

    /// Grants units of the catalogue's item of this type; a timed one is extended instead.
    void GivePlayerItems(Enums::TypeItem type, int Amount, bool IsSave);
    /// Uses up one unit. With the last one its power is no longer equipped.
    void RemoveItemFromPlayer(Enums::TypeItem type, bool IsSaveLoad);
    static void RemoveItemFromOpponent(Enums::TypeItem type);
    /// Equips the power of this item type.
    static void GivePlayerArms(Enums::TypeItem type);
    /// Selects a character, if it is owned.
    void SetCurrentPlayer(Enums::TypeItem type, bool SaveLoad);

    /// The catalogue's item with exactly this id, or null.
    static const KovatrimCore::VirtualItem* GetItemById(std::string_view id);
    /// The store listing's entry for this type, or null.
    static const StoreItem* FindListing(Enums::TypeItem type);
    /// The number of owned powers.
    static int CountArmsPlayer();
    /// The permanent power slots and those of active timed items.
    static int CountPlayerSlot();

    // Timed items. An expired one stays owned.

    /// Whether the player owns a timed item with this item's id that has not expired.
    static bool CheckingItem(const KovatrimCore::VirtualItem& item);
    static bool IsActive(Enums::TypeItem type);
    /// The time left to the owned copy, negative once it has expired; the clock's time of day when none is owned.
    static std::chrono::seconds CalclateDurationItem(const KovatrimCore::VirtualItem& item);
    /// When the item would expire if it were granted now: its listed duration after what is left of it.
    static DateTime ReturnCustomCondition(Enums::TypeItem type);

    // Names, in the current language. The forms with a field also give it the language's font and direction.

    /// The language key of the name; empty for a type that has none.
    static std::string RetrunKeyFromDisplayNamekey(Enums::TypeItem type);
    static std::string RetrunKeyFromDisplayName(Enums::TypeItem type);
    static std::string RetrunKeyFromDisplayName(Enums::TypeItem type, ui::Text& field);
    /// These take a catalogue id, and give empty text for one that the catalogue lacks...
    static std::string GetVirtualItemNameRetrunKeyLangauge(std::string_view id);
    static std::string GetVirtualItemName(std::string_view id);
    static std::string GetVirtualItemName(std::string_view id, ui::Text& field);
    static std::string GetDisplayItemName(std::string_view id) { return GetVirtualItemName(id); }
    /// ...but this one gives the id itself.
    static std::string GetDisplayItemName(std::string_view id, ui::Text& field);

    // The cloud save

    /// Uploads at once after a quiet gap. A trigger that comes sooner is held back until the next quiet gap has passed,
    /// or the game is paused or quit.
    void TriggerSave();
    bool IsSaveHeldBack() const { return _saveHeldBack; }

    void OnCreated() override { instance = this; }
    void OnStart() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override { OnPause(true); }

private:
    struct Currency;

    bool Take(const Currency& currency, int amount, bool enableMessage, bool save);
    void Give(const Currency& currency, std::int64_t amount, bool save);
    void AnnounceBalance(bool save);
    void SetXP(int points);
    void SaveNow();

    bool _saveHeldBack = false;
};

} // namespace strivane
