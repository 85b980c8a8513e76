/*
 * Turns the player's state into a cloud record and back. TakeSnapshot gathers
 * `GameManager::Player`, the protected store and the device's preferences into one record, with
 * loose flags and texts as key and value pairs in its GeneralData. ReadRecord parses and vets the
 * JSON of a record; ApplyRecord then overwrites the player, merges the pairs and writes the
 * outcome to the store. The follow and gift key tables serve saving, restoring and forgetting
 * alike, which keeps the three in step.
 */
#include "backend/save_record.h"

#include "core/const_variable.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "core/logger.h"
#include "core/store/stored_record.h"
#include "economy/economy_script.h"
#include "menus/header_ui.h"
#include "platform/storage/preferences.h"
#include "wire/numbers.h"

#include <algorithm>

namespace strivane {
namespace {

namespace keys = ConstVariable::BackEndPlayer;
namespace game = ConstVariable::Game;
namespace pages = ConstVariable::SocialMedia;
using Enums::TutorialData;
using KovatrimCore::PlayerSaveLoad;
using KovatrimCore::TitleData;

constexpr const ScurityCore& store = GameManager::Scurity;
constexpr const char* kLeagueRewards = ConstVariable::BackEnd::RewardLeaguePlayer;

// These keys get an entry in the record whatever the store holds for them. Being listed only saves
// a key: restoring it takes a line of its own, as StartUp, XPPoint, CurrentDailyChallenge and the
// league rewards have below.
constexpr const char* kAlwaysCarried[] = {game::DailyChallengeStaticStart,
                                          keys::CurrentDailyChallenge,
                                          ConstVariable::Files::ListTimeDailyChallenge,
                                          game::CashDailyGiftStaticStart,
                                          keys::FacebookId,
                                          keys::FacebookName,
                                          ConstVariable::FilesSetting::IsFBLogin,
                                          kLeagueRewards,
                                          game::DailyGiftTimeSpan,
                                          keys::DailyChallengeLastLogin,
                                          keys::SlotSlotForever,
                                          keys::XP,
                                          keys::XPPoint,
                                          keys::StartUp};
constexpr const char* kFollowFlags[] = {pages::FaceBookButton, pages::YouTubeButton, pages::InstagramButton,
                                        pages::TwitterButton, pages::DiscordButton};
constexpr const char* kGiftKeys[] = {game::DailyGiftDay, game::DailyGiftStaticStart};
// Pairs the name under which a flag travels with the GameManager field that holds it, so that
// GeneralData and RestoreTutorials cannot disagree about either.
constexpr std::pair<TutorialData, bool GameManager::*> kTutorialFlags[] = {
    {TutorialData::IsInGameTutorial, &GameManager::IsInGameTutorial},
    {TutorialData::IsUITutorial, &GameManager::IsUITutorial},
    {TutorialData::IsInGameUITutorial, &GameManager::IsInGameUITutorial}};

std::vector<TitleData> GeneralData() {
    std::vector<TitleData> entries;
    for (const char* key : kAlwaysCarried) {
        // The linked login is made from it, and nothing reads it back: it stays on the device.
        entries.push_back({key, key == std::string_view(keys::FacebookId) ? "" : store.Reading(key)});
    }
    for (const auto& [flag, field] : kTutorialFlags) {
        entries.push_back({std::string(NameOf(flag)), (*GameManager::instance).*field ? "1" : "0"});
    }
    // A tutorial without a preference on this device gets no entry, and RestoreTutorials then
    // leaves the receiving device's own value alone.
    ForEachMember<Enums::UI_TutorialData>([&](std::string_view name, auto) {
        if (Preferences::Get().Has(name)) {
            entries.push_back({std::string(name), std::to_string(Preferences::Get().GetInt(name))});
        }
    });
    // An unclaimed reward is left out instead of being sent as "0", because the restore goes by
    // the entry's presence and does not look at its value.
    for (const char* key : kFollowFlags) {
        if (store.Chicking(key)) {
            entries.push_back({key, "1"});
        }
    }
    for (const char* key : kGiftKeys) {
        if (store.Chicking(key)) {
            entries.push_back({key, store.Reading(key)});
        }
    }
    return entries;
}

// The first entry wins if a key occurs twice. The pointer leads into the record, so it is good
// only while the record lives and its GeneralData is not changed.
const std::string* FindEntry(const PlayerSaveLoad& record, std::string_view key) {
    const auto entry = std::ranges::find(record.GeneralData, key, &TitleData::Key);
    return entry != record.GeneralData.end() ? &entry->Value : nullptr;
}

// Missing, empty and malformed entries all give nothing, and the caller picks the fallback. Only
// malformed text is logged, since an empty value is what a key without data may look like.
std::optional<int> FindNumber(const PlayerSaveLoad& record, const char* key) {
    const std::string* text = FindEntry(record, key);
    const std::optional<int> number = text != nullptr ? ParseInt(*text) : std::nullopt;
    if (!number && text != nullptr && !text->empty()) {
        KovatrimCore::Logger::LogError(std::string("The cloud save's ") + key + " is not a number");
    }
    return number;
}

// An empty entry counts as absent, so it cannot wipe a value that the device already has.
void RestoreText(const PlayerSaveLoad& record, const char* key) {
    if (const std::string* text = FindEntry(record, key); text != nullptr && !text->empty()) {
        store.Writing(key, *text);
    }
}

/// A record can end a tutorial, but never brings back one that this device has finished.
void RestoreTutorials(const PlayerSaveLoad& record) {
    for (const auto& [flag, field] : kTutorialFlags) {
        // "1" means that the tutorial is still to be done. Any other value, even an empty one,
        // ends it here, while a missing entry changes nothing.
        if (const std::string* value = FindEntry(record, NameOf(flag)); value != nullptr && *value != "1") {
            GameManager::instance->SavePlayerFlags(flag, false);
        }
    }
    ForEachMember<Enums::UI_TutorialData>([&](std::string_view name, auto) {
        if (const std::string* value = FindEntry(record, name)) {
            // The tutorial stays open only if both sides say so, and an unset preference counts as
            // open. Record "1" with device 0 gives 0, record "0" with device 1 gives 0, and record
            // "1" with nothing on the device gives 1.
            Preferences::Get().SetInt(name, *value == "1" && Preferences::Get().GetInt(name, 1) == 1 ? 1 : 0);
        }
    });
}

// Merges the pairs by a different rule for each kind: texts overwrite, tutorials can only end,
// follow claims can only be added, and league rewards only fill a gap.
void SetFlagsInsideTheGame(const PlayerSaveLoad& record) {
    RestoreText(record, keys::StartUp);
    // An older record may lack the entry or hold bad text, and the player then keeps the points
    // already in memory.
    GameManager::Player.XPPoint = FindNumber(record, keys::XPPoint).value_or(GameManager::Player.XPPoint);
    RestoreTutorials(record);
    for (const char* key : kFollowFlags) {
        if (FindEntry(record, key) != nullptr) {
            store.EnableChicking(key);
        }
    }
    for (const char* key : kGiftKeys) {
        RestoreText(record, key);
    }
    // Without the rewards, a league that ended before a reinstall would pay nothing.
    if (!store.Chicking(kLeagueRewards)) {
        RestoreText(record, kLeagueRewards);
        // The rewards are read back by key, so the text has to be in the store first. With nothing
        // readable there, the copy in memory becomes a default one.
        DataInitialize::Get().RewardLeaguePlayer =
            ReadStoredRecord<KovatrimLeague::LeagueReward>(kLeagueRewards).value_or(KovatrimLeague::LeagueReward());
    }
}

void StorePlayer(const Player& player) {
    store.WriteInt(keys::Gold, player.Gold);
    store.WriteInt(keys::Diamond, player.Diamond);
    store.WriteInt(keys::XPPoint, player.XPPoint);
    // The key XP holds the level; the points within it have their own key, XPPoint.
    store.WriteInt(keys::XP, player.XPLevel);
    store.WriteInt(keys::Life, player.Life);
    store.Writing(keys::Gender, NameOf(player.Gender));
    store.WriteInt(keys::LegaResult, 0);
    store.WriteInt(keys::SlotSlotForever, player.Slot);
    store.Writing(keys::CurrentPlayer, player.CurrentPlayer.ItemID);
    player.StoreItems();
    player.StoreArms();
}

} // namespace

void ForgetRestoredClaims() {
    for (const char* key : kFollowFlags) {
        store.DeleteData(key);
    }
    for (const char* key : kGiftKeys) {
        store.DeleteData(key);
    }
}

std::optional<PlayerSaveLoad> ReadRecord(std::string_view json) {
    // Having no save yet is an ordinary case, so it ends here without the error that a damaged one
    // logs.
    if (json.empty()) {
        return std::nullopt;
    }
    auto record = FromJson<PlayerSaveLoad>(json);
    // Comparing the JSON texts finds a record in which nothing differs from a new one, such as the
    // result of parsing "{}". A player with 0 gold and 0 diamonds still passes if another written
    // field differs.
    if (!record || record->Gold < 0 || record->Diamond < 0 || ToJson(*record) == ToJson(PlayerSaveLoad())) {
        KovatrimCore::Logger::LogError("The cloud save is damaged");
        return std::nullopt;
    }
    return record;
}

PlayerSaveLoad TakeSnapshot() {
    const Player& player = GameManager::Player;
    PlayerSaveLoad record{.Gold = player.Gold,
                          .Diamond = player.Diamond,
                          .XP = player.XPLevel,
                          .LegaResult = player.LegaResult,
                          .CurrentDailyChallenge = player.CurrentDailyChallenge,
                          .ArmsPlayer = player.ArmsPlayer,
                          .Slot = player.Slot,
                          .CurrentPlayer = player.CurrentPlayer,
                          .GeneralData = GeneralData()};
    for (const KovatrimCore::VirtualItem& item : player.ItemPlayer) {
        // A timed item is saved whole, as its remaining state is its own. Any other is saved by
        // type alone, and ApplyRecord looks the rest up in the catalogue.
        if (item.IsTimed()) {
            record.ItemPlayer.push_back(item);
        } else {
            record.ItemHelper.push_back(item.Type);
        }
    }
    return record;
}

void ApplyRecord(const PlayerSaveLoad& record) {
    Player& player = GameManager::Player;
    player.Gold = record.Gold;
    player.Diamond = record.Diamond;
    player.XPLevel = record.XP;
    player.LegaResult = record.LegaResult;
    // The result is in the record twice, as a field and as a pair, and the higher one counts: a
    // field of 3 with a pair of "5" gives 5. Without a usable pair the 0 leaves the field's value,
    // if that is not negative.
    GameManager::SetCurrentDailyChallenge(
        std::max(record.CurrentDailyChallenge, FindNumber(record, keys::CurrentDailyChallenge).value_or(0)));
    player.ArmsPlayer = record.ArmsPlayer;
    // The assignment drops the old items before the untimed ones are appended, so applying a
    // record twice does not double them.
    player.ItemPlayer = record.ItemPlayer;
    for (const Enums::TypeItem type : record.ItemHelper) {
        // A type that the catalogue no longer has is skipped silently. The catalogue must
        // therefore be loaded before a record is applied, or the untimed items are lost.
        if (const KovatrimCore::VirtualItem* item = FindItem(DataInitialize::Get().IAP.VI, type)) {
            player.ItemPlayer.push_back(*item);
        }
    }
    player.Slot = record.Slot;
    player.CurrentPlayer = record.CurrentPlayer;
    // Has to come before StorePlayer, which writes the XPPoint that is set in here.
    SetFlagsInsideTheGame(record);
    StorePlayer(player);

    player.SetCurrentPlayer();
    EconomyScript::instance->SetCurrentPlayer(player.CurrentPlayer.Type, false);
    EconomyScript::instance->RestoreUnsentXP();
    // The header may not exist in the current scene, whereas GameManager and EconomyScript must
    // exist by now: they are used unchecked.
    if (HeaderUI::instance) {
        HeaderUI::instance->FullInformationHeaderUI();
    }
}

} // namespace strivane
