/*
 * Makes up the bot opponent from the catalogue, the title settings and the daily challenge data,
 * and looks after the player's name and stored data. FullInfoRandomAI drives the bot: it copies
 * the player's level and life, draws the name, country, gender and character at random, then hands
 * over to one of two methods for powers. The catalogue and IGD must be filled before that. With an
 * empty catalogue the bot gets an empty character and no powers.
 */
#include "core/data_initialize.h"

#include "backend/api_server.h"
#include "core/const_variable.h"
#include "core/game_manager.h"
#include "core/logger.h"
#include "core/startup/initialize_game.h"
#include "menus/header_ui.h"
#include "menus/main_ui.h"
#include "platform/base/random.h"
#include "race/country_names.h"
#include "wire/numbers.h"

#include <algorithm>

namespace strivane {
namespace {

using Enums::TypeItem;
using KovatrimCore::VirtualItem;

constexpr int kFirstLevelWithArmedBots = 2;
/// Far more than a bot can fire; keeps a mistyped title setting from filling the memory.
constexpr int kMostBotPowers = 100;

// An empty list gives a default-made T, so callers need no check of their own before drawing. The
// upper bound of Range is exclusive, which keeps the index within the list.
template <class T>
T PickOne(const std::vector<T>& choices) {
    return choices.empty() ? T() : choices[Random::Range(0, static_cast<int>(choices.size()))];
}

// The catalogue is taken by value because unsuitable items are erased from it; the caller's list
// stays whole.
VirtualItem PickItem(std::vector<VirtualItem> catalogue, auto suits) {
    std::erase_if(catalogue, std::not_fn(suits));
    return PickOne(catalogue);
}

} // namespace

// "3600" gives an hour, while "0", "-5" and text that is not a number give a day.
std::chrono::seconds DataInitialize::SettingServer::GiftPeriod() const {
    const int seconds = ParseInt(StaticDurationDailyGift).value_or(0);
    return seconds > 0 ? std::chrono::seconds(seconds) : std::chrono::days(1);
}

// Valid only while InitializeGame's instance exists and its Data is set.
DataInitialize& DataInitialize::Get() {
    return *InitializeGame::instance->Data;
}

// The pointer leads into IGD's own vector, so it must not be kept across a change to that list.
API::Level* DataInitialize::CurrentDailyLevel() {
    std::vector<API::Level>& levels = IGD.DailyChallenge.Level;
    const int position = GameManager::GetCurrentDailyChallenge();
    return position >= 0 && position < std::ssize(levels) ? &levels[position] : nullptr;
}

void DataInitialize::FullInfoRandomAI(bool isDailyChallenge) {
    Opponent.NamePlayer = PickOne(ContryName::NameOnlineAI());
    Opponent.Contry = PickOne(ContryName::ContriesList()).code;
    Opponent.Gender = Random::Range(0, 2) == 0 ? Enums::Gender::Male : Enums::Gender::Female;
    Opponent.XPLevel = GameManager::Player.XPLevel;
    Opponent.Life = GameManager::Player.Life;
    Opponent.CurrentPlayer = RandomCharacter();
    // Each race's bot has that race's powers alone, not what an earlier race or the daily level left it.
    Opponent.ItemPlayer.clear();

    if (isDailyChallenge) {
        GiveBotDailyPowers();
    } else if (GameManager::Player.XPLevel >= kFirstLevelWithArmedBots) {
        GiveBotRandomPowers();
    }
}

void DataInitialize::GiveBotDailyPowers() {
    const API::Level* level = CurrentDailyLevel();
    if (level == nullptr) {
        return;
    }
    for (const API::ArmsAI& power : level->Arms_AI) {
        if (const VirtualItem* item = FindItem(IAP.VI, power.Name)) {
            // One copy is added for each use of the power: a Count of 3 adds three, -1 adds none
            // and 500 adds 100. A name that the catalogue lacks is skipped.
            Opponent.ItemPlayer.insert(Opponent.ItemPlayer.end(), std::clamp(power.Count, 0, kMostBotPowers), *item);
        }
    }
}

void DataInitialize::GiveBotRandomPowers() {
    const std::optional<int> count = ParseInt(SettingGame.MaximumShotArmsCount);
    if (!count) {
        KovatrimCore::Logger::LogWarning("MaximumShotArmsCount is not a number; the bot gets no powers");
    }
    // Each turn draws afresh, so a power can come up more than once. A missing or negative count
    // gives no turns, and an empty draw adds nothing.
    for (int i = 0; i < std::min(count.value_or(0), kMostBotPowers); ++i) {
        if (VirtualItem power = RandomArm(); power.Type != TypeItem::None) {
            Opponent.ItemPlayer.push_back(std::move(power));
        }
    }
}

VirtualItem DataInitialize::RandomCharacter() const {
    const VirtualItem drawn = PickItem(IAP.VI, [](const VirtualItem& item) {
        return item.Item == Enums::VirtualItem::Character && item.Type != TypeItem::boy2;
    });
    // The tutorial's fixed character needs both the title setting and the player's own flag. If
    // the catalogue lacks boy3, the random draw stands.
    const bool inTutorial = SettingGame.IsTutorial && GameManager::instance->IsInGameTutorial;
    const VirtualItem* tutor = inTutorial ? FindItem(IAP.VI, TypeItem::boy3) : nullptr;
    return tutor != nullptr ? *tutor : drawn;
}

VirtualItem DataInitialize::RandomArm() const {
    return PickItem(IAP.VI, [](const VirtualItem& item) { return item.Item == Enums::VirtualItem::Arms; });
}

void DataInitialize::RecoverAccount() {
    const std::string& name = KovatrimAPIServer::instance->DisplayName();
    if (name.empty()) {
        MainUIScript::instance->UserUI->SetActive(true);
        return;
    }
    GameManager::Player.NamePlayer = name;
    // The name goes to the store as well as to the record, so that it is there after a restart.
    GameManager::Scurity.Writing(ConstVariable::BackEndPlayer::PlayerName, name);
    if (HeaderUI::instance) {
        HeaderUI::instance->FullInformationHeaderUI();
    }
}

void DataInitialize::RestData() {
    GameManager::Scurity.DeleteAllData();
    // Read after the erasure, so that the record follows the store: with no number left there, it
    // becomes 1.
    GameManager::Player.CurrentDailyChallenge = GameManager::GetCurrentDailyChallenge();
}

} // namespace strivane
