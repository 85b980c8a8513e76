// The wallet's balances, experience and save throttle. Its items are in economy_items.cpp.

#include "economy/economy_script.h"

#include "backend/api_server.h"
#include "backend/cloud_save.h"
#include "backend/league_client.h"
#include "core/const_variable.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "core/logger.h"
#include "core/panels/message_ui.h"
#include "core/sound_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace strivane {
namespace {

namespace keys = ConstVariable::BackEndPlayer;
constexpr const ScurityCore& store = GameManager::Scurity;

/// The total of experience points that the back end has not confirmed yet.
constexpr const char* kUnsentXPKey = "XPPointUnsent";
/// A trigger uploads at once when more than this many seconds have passed since the one before.
constexpr int kQuietSeconds = 2;

// Callers add in 64 bits and pass the sum here before narrowing it: 2,147,483,600 + 100 becomes
// 2,147,483,647 instead of wrapping. There is no lower bound, so they refuse negative amounts
// first.
int Capped(std::int64_t total) {
    return static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
}

// True means that the caller must stop, and the warning is already logged. Zero is accepted.
bool Refuses(std::int64_t amount, std::string_view what) {
    if (amount < 0) {
        KovatrimCore::Logger::LogWarning(fmt::format("A negative amount of {} was refused", what));
    }
    return amount < 0;
}

// The count restarts at 0 with each TriggerSave. It has to exceed 2; exactly 2 is not yet quiet.
bool IsQuiet() {
    return KovatrimAPIServer::instance->accessSaveLoad > kQuietSeconds;
}

} // namespace

// What sets one currency apart: its key in the store, the field of Player that mirrors it, and the
// message for a balance that is too low. Take and Give work on either through this.
struct EconomyScript::Currency {
    const char* key;
    int Player::*balance;
    Message tooLittle;

    static const Currency kGold;
    static const Currency kDiamond;
};

const EconomyScript::Currency EconomyScript::Currency::kGold{
    keys::Gold, &Player::Gold, {.text = "BN.NotEnughtGold", .ok = "BN.Ok"}};
const EconomyScript::Currency EconomyScript::Currency::kDiamond{
    keys::Diamond, &Player::Diamond, {.title = Wording::Verbatim("Reminder"), .text = "FR.NoDiamond", .ok = "BN.Ok"}};

bool EconomyScript::TakeGold(int Amount, bool EnableMessage, bool IsSaveLoad) {
    return Take(Currency::kGold, Amount, EnableMessage, IsSaveLoad);
}

bool EconomyScript::TakeDiamond(int Amount, bool EnableMessage, bool IsSaveLoad) {
    return Take(Currency::kDiamond, Amount, EnableMessage, IsSaveLoad);
}

void EconomyScript::GiveGold(int Amount, bool IsSaveLoad) {
    // The factor is 64 bits wide so that doubling cannot overflow: 1,500,000,000 becomes
    // 3,000,000,000, which Give then caps.
    const std::int64_t factor = IsActive(Enums::TypeItem::doublegold) ? 2 : 1;
    Give(Currency::kGold, factor * Amount, IsSaveLoad);
}

void EconomyScript::GiveDiamond(int Amount, bool IsSaveLoad) {
    Give(Currency::kDiamond, Amount, IsSaveLoad);
}

void EconomyScript::GiveCurrency(Enums::VirtualCurrency currency, int amount, bool save) {
    if (currency == Enums::VirtualCurrency::Diamond) {
        GiveDiamond(amount, save);
    } else {
        GiveGold(amount, save);
    }
}

bool EconomyScript::Take(const Currency& currency, int amount, bool enableMessage, bool save) {
    if (Refuses(amount, currency.key)) {
        return false;
    }
    // The stored balance decides, not the copy in Player, and a missing one counts as 0.
    const int stored = store.ReadInt(currency.key).value_or(0);
    if (stored < amount) {
        if (enableMessage) {
            GameManager::instance->Message->Present(this, currency.tooLittle);
        }
        return false;
    }
    // Cannot fall below zero, as the amount is neither negative nor above the stored balance.
    GameManager::Player.*currency.balance = stored - amount;
    store.WriteInt(currency.key, stored - amount);
    // Raised after both copies are written, so that listeners find the new balance in either.
    OnBalanceChange.Raise();
    AnnounceBalance(save);
    return true;
}

void EconomyScript::Give(const Currency& currency, std::int64_t amount, bool save) {
    if (Refuses(amount, currency.key)) {
        return;
    }
    // Like Take, this starts from the stored balance, so a differing copy in Player is
    // overwritten.
    const int balance = Capped(store.ReadInt(currency.key).value_or(0) + amount);
    GameManager::Player.*currency.balance = balance;
    store.WriteInt(currency.key, balance);
    AnnounceBalance(save);
}

void EconomyScript::AnnounceBalance(bool save) {
    InPurchased.Raise();
    SoundManager::Get().Coin->Play();
    if (save) {
        TriggerSave();
    }
}

// The category is checked first; without that of a currency, Reward is taken as a catalogue id.
// Within the currency category, any name but Gold pays diamonds.
void EconomyScript::GiveReward(const API::Rewarded& reward, bool IsSaveLoad) {
    if (reward.Category == NameOf(Enums::Category::VirtualCurrency)) {
        if (reward.Reward == NameOf(Enums::VirtualCurrency::Gold)) {
            GiveGold(reward.Value, IsSaveLoad);
        } else {
            GiveDiamond(reward.Value, IsSaveLoad);
        }
    } else if (const KovatrimCore::VirtualItem* item = GetItemById(reward.Reward)) {
        GivePlayerItems(item->Type, reward.Value, IsSaveLoad);
    } else {
        KovatrimCore::Logger::LogWarning(fmt::format("The reward '{}' is no item", reward.Reward));
    }
}

const KovatrimLeague::Rewarded* EconomyScript::LeagueEndReward() {
    const auto& rows = DataInitialize::Get().RewardLeaguePlayer.Rewarded;
    const KovatrimAPILeaderBored& league = *KovatrimAPILeaderBored::instance;
    // In a full group the row equals IndexPlayer. Each missing player moves it one further down
    // the table: in a group 5 short, index 2 reads row 7.
    const int row = league.IndexPlayer - league.MaximumPlayer + KovatrimLeague::kFullGroup;
    return row >= 0 && row < std::ssize(rows) ? &rows[row] : nullptr;
}

void EconomyScript::GiveRewardLeague() {
    if (const KovatrimLeague::Rewarded* row = LeagueEndReward()) {
        // Gold is given without a save and the diamonds with one, so a single trigger covers both.
        // An active doublegold doubles this gold too.
        GiveGold(row->Gold, false);
        GiveDiamond(row->Diamond, true);
    }
}

void EconomyScript::GiveXPPoint(int Amount) {
    if (!Refuses(Amount, keys::XPPoint)) {
        SetXP(Capped(std::int64_t{store.ReadInt(keys::XPPoint).value_or(0)} + Amount));
    }
}

void EconomyScript::ConfirmXP(int points) {
    // An answer to an earlier send must not clear a newer total: with 150 unsent, a confirmed 100
    // leaves the mark and 150 removes it.
    if (points >= store.ReadInt(kUnsentXPKey).value_or(0)) {
        store.DeleteData(kUnsentXPKey);
    }
}

void EconomyScript::RestoreUnsentXP() {
    if (const std::optional<int> unsent = store.ReadInt(kUnsentXPKey)) {
        // With 150 unsent and 120 loaded, 150 is set and sent again. With 200 loaded, 200 stays
        // and becomes the unsent total until it is confirmed.
        SetXP(std::max(*unsent, GameManager::Player.XPPoint));
    }
}

void EconomyScript::SetXP(int points) {
    Player& player = GameManager::Player;
    player.XPPoint = points;

    // The last row only closes the level before it: a total beyond it leaves the level as it is.
    const auto rows = DataInitialize::Get().XPSystem.XPList;
    // The search relies on rows in ascending order of ComulatedPoint. With rows at 0, 100 and 300,
    // a total of 100 or 150 stops at 300 and takes the level of the row at 100. A total below the
    // first row leaves the level unchanged.
    const auto next = std::ranges::find_if(rows, [&](const auto& row) { return row.ComulatedPoint > points; });
    if (next != rows.end() && next != rows.begin()) {
        player.XPLevel = std::prev(next)->XPLevel;
    }

    store.WriteInt(keys::XPPoint, points);
    store.WriteInt(keys::XP, player.XPLevel);
    // Marked as unsent before the send below, so that a total whose sending fails is still there
    // for RestoreUnsentXP.
    store.WriteInt(kUnsentXPKey, points);
    KovatrimAPIServer::instance->UpdateXPPlayer(player.XPLevel, points);
    InPurchased.Raise();
}

// With triggers at 0, 1 and 2 seconds after a quiet spell, the first uploads and the other two are
// held back, to be covered by one upload once more than 2 seconds have passed since the last.
void EconomyScript::TriggerSave() {
    if (IsQuiet()) {
        SaveNow();
    } else {
        _saveHeldBack = true;
    }
    // Reset only after the check above, which would otherwise never find a quiet gap. A held-back
    // trigger restarts the gap as well.
    KovatrimAPIServer::instance->accessSaveLoad = 0;
}

void EconomyScript::SaveNow() {
    // This upload covers a trigger that was held back, so the flag is cleared to keep OnFrame from
    // sending another.
    _saveHeldBack = false;
    KovatrimAPISaveLoad::instance->Save();
}

void EconomyScript::OnStart() {
    // The league client's instance must already be set when this runs.
    KovatrimAPILeaderBored::instance->GiveReward.Add(this, [this] { GiveRewardLeague(); });
}

void EconomyScript::OnFrame() {
    // The flag is tested first, so frames with nothing held back do not read the counter.
    if (_saveHeldBack && IsQuiet()) {
        SaveNow();
    }
}

void EconomyScript::OnPause(bool paused) {
    // Does not wait for the gap, because the game may not get another frame. OnQuit comes through
    // here too.
    if (_saveHeldBack && paused) {
        SaveNow();
    }
}

} // namespace strivane
