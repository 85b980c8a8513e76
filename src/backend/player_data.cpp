/*
 * Turns what the back end sends at login into the game's settings and the current player, and
 * holds the defaults that a new account starts with. The title data is read through a table that
 * ties each required key to its field, and it is taken over whole or not at all. The player is
 * then put together from the back end's user data and this device's store, where each value has
 * its own order of preference. The login chain reads the title data first, and sets
 * InfoPlayerPayload before GetUserData.
 */
#include "backend/api_server.h"
#include "core/const_variable.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "core/logger.h"
#include "core/store/stored_record.h"
#include "economy/economy_script.h"
#include "platform/base/log.h"
#include "platform/render/bitmap.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/device.h"
#include "wire/numbers.h"

namespace strivane {
namespace {

namespace keys = ConstVariable::BackEndPlayer;
namespace titles = ConstVariable::BackEnd;
using Settings = DataInitialize::SettingServer;

constexpr const ScurityCore& store = GameManager::Scurity;
// Used when the store has no number of slots yet.
constexpr int kFirstPowerSlots = 2;

/// A required title key and the field that it fills.
struct TitleKey {
    // Each entry sets either text or flag, never both; the reader tests flag first and otherwise
    // writes through text.
    const char* name;
    std::string Settings::*text = nullptr;
    bool Settings::*flag = nullptr;
    // The field remains a string; this only has the value checked before it is taken over.
    bool isNumber = false;
};

constexpr TitleKey Flag(const char* name, bool Settings::*field) {
    return {name, nullptr, field};
}

constexpr TitleKey Number(const char* name, std::string Settings::*field) {
    return {name, field, nullptr, true};
}

// Every key listed here is required: if the title data lacks one, the login fails. A key that may
// be absent is read separately in GetGloablDataFromBackEnd. Entries in plain braces are texts
// taken as they come.
constexpr TitleKey kTitleKeys[] = {
    Number(titles::FollowButtonValue, &Settings::FollowButtonValue),
    {titles::FollowFaceBookButton, &Settings::FollowFaceBookButton},
    {titles::FollowInstagramButton, &Settings::FollowInstagramButton},
    {titles::FollowTwitterButton, &Settings::FollowTwitterButton},
    {titles::FollowYouTubButtton, &Settings::FollowYouTubButtton},
    {titles::FollowDiscord, &Settings::FollowDiscord},
    Flag(titles::SaveAndLoad, &Settings::SaveAndLoad),
    Flag(titles::GiftButton, &Settings::GiftButton),
    {titles::FacebookButton, &Settings::FacebookButton},
    {titles::FacebookButtonIOS, &Settings::FacebookButtonIOS},
    Flag(titles::FollowButton, &Settings::FollowButton),
    Flag(titles::Offer1Button, &Settings::Offer1Button),
    Flag(titles::Offer2Button, &Settings::Offer2Button),
    {titles::LongRoadOnline, &Settings::LongRoadOnline},
    Number(titles::TimerDailyChallenge, &Settings::TimerDailyChallenge),
    Number(titles::MaximumShotArmsCount, &Settings::MaximumShotArmsCount),
    {titles::URLSupServer, &Settings::URLSupServer},
    Number(titles::IncreaseXPOnline, &Settings::IncreaseXPOnline),
    Number(titles::GoldWinOnline, &Settings::GoldWinOnline),
    Number(titles::WaitForSecondToReconnection, &Settings::WaitForSecondToReconnection),
    {titles::SystemFriends, &Settings::SystemFriends},
    Number(titles::StaticDurationDailyGift, &Settings::StaticDurationDailyGift),
    {titles::UpdateCity, &Settings::UpdateCity},
};

void DeriveWebAddresses(Settings& settings) {
    namespace pages = ConstVariable::SupServer;
    // Without a base address every page address is empty too, which the league client takes as
    // having no server to ask. Nothing is put between base and page, so one of them has to bring
    // the slash.
    const auto address = [&](const char* page) {
        return settings.URLSupServer.empty() ? "" : settings.URLSupServer + page;
    };
    settings.URLLeague = address(pages::League);
    settings.URLFriends = address(pages::Friends);
    settings.URLUpdateName = address(pages::UpdatePlayerName);
    settings.URLAPI = address(pages::API);
}

/// A number of the user data. For one that cannot be read, this device's own value stands in.
int UserNumber(const UserDataMap& userData, const char* key, int whenAbsent) {
    const auto record = userData.find(key);
    // An absent record gives the default without a look at the store; only an unreadable one falls
    // back on it. For XP with a default of 1 and 7 in the store, no record gives 1, while "abc"
    // gives 7.
    if (record == userData.end()) {
        return whenAbsent;
    }
    const std::optional<int> number = ParseInt(record->second.Value);
    if (!number) {
        LogError("Error in update data player: {} is not a number", key);
    }
    return number ? *number : store.ReadInt(key).value_or(whenAbsent);
}

} // namespace

bool KovatrimAPIServer::GetGloablDataFromBackEnd(const TextMap& titleData) const {
    // Works on a copy, so that a key missing halfway through the table leaves the current settings
    // untouched.
    Settings settings = Data->SettingGame;
    for (const TitleKey& key : kTitleKeys) {
        const auto entry = titleData.find(key.name);
        if (entry == titleData.end()) {
            KovatrimCore::Logger::LogError(fmt::format("The title data lacks {}", key.name));
            return false;
        }
        if (key.flag != nullptr) {
            // Only the exact text "1" switches a flag on; "true" or "01" switches it off.
            settings.*key.flag = entry->second == "1";
        } else if (key.isNumber && !ParseInt(entry->second)) {
            // Unlike a missing key, a value that is no number does not end the login: the field
            // keeps what it held before.
            KovatrimCore::Logger::LogError(fmt::format("The title value {} is not a number", key.name));
        } else {
            settings.*key.text = entry->second;
        }
    }
    // This key and the next may be absent, and the setting then stays as it was.
    if (const auto entry = titleData.find(titles::IsTutorial); entry != titleData.end()) {
        settings.IsTutorial = entry->second == "1";
    }
    if (const auto entry = titleData.find(titles::URLSceneServer); entry != titleData.end()) {
        settings.URLSceneServer = entry->second;
    }
    // Has to follow the table, which fills the base address that these are made from.
    DeriveWebAddresses(settings);
    Data->SettingGame = std::move(settings);
    return true;
}

void KovatrimAPIServer::GetUserData(const UserDataMap& userData) const {
    // Clears the player left from an earlier login before any field is filled.
    GameManager::ResetPlayer();
    Player& player = GameManager::Player;
    const std::vector<PlayerLocation>& locations = InfoPlayerPayload.Profile.Locations;

    player.NamePlayer = DisplayName();
    // Level and points come from the back end first, so progress made on another device counts
    // here.
    player.XPLevel = UserNumber(userData, keys::XP, 1);
    player.XPPoint = UserNumber(userData, keys::XPPoint, 0);
    player.PicturePlayer = LoadTexture(kProfilePictureFile);
    player.Contry = locations.empty() ? "TR" : locations.front().CountryCode;
    // Gold and diamonds are read from this device's store alone, and are 0 if it has none.
    player.Gold = store.ReadInt(keys::Gold).value_or(0);
    player.Diamond = store.ReadInt(keys::Diamond).value_or(0);
    // The store goes first here: 3 lives stored win over 5 in the user data, which count only when
    // the store has none, and 1 is the last resort.
    player.Life = store.ReadInt(keys::Life).value_or(UserNumber(userData, keys::Life, 1));
    player.Gender = Enums::Gender::Male;
    player.LegaResult = UserNumber(userData, keys::LegaResult, 0);
    player.Slot = store.ReadInt(keys::SlotSlotForever).value_or(kFirstPowerSlots);
    player.RestoreItemsAndArms();
    // Without a stored record the rewards already in memory stay.
    if (auto rewards = ReadStoredRecord<KovatrimLeague::LeagueReward>(titles::RewardLeaguePlayer)) {
        Data->RewardLeaguePlayer = std::move(*rewards);
    }

    // Written back so that UserNumber has a value to fall back on when a later login brings one
    // that cannot be read.
    store.WriteInt(keys::XP, player.XPLevel);
    store.WriteInt(keys::XPPoint, player.XPPoint);
    store.WriteInt(keys::Life, player.Life);
    store.WriteInt(keys::Gender, static_cast<int>(player.Gender));
    player.SetCurrentPlayer();
    // Comes last, when the back end's XP totals are already in both the player and the store.
    EconomyScript::instance->RestoreUnsentXP();
}

// The first request is sent by SetPart1_UserData and the second by SetPart2_SetUserData once the
// first is written. The numbers for life, XP and league result match the defaults in GetUserData,
// so an account lacking a key reads the same as a new one.
std::array<UpdateUserDataRequest, 2> KovatrimAPIServer::NewAccountDefaults() {
    const auto defaults = [](TextMap data) {
        // With OnlyMissing, a login repeated after the first half was written does not put values
        // that the account already has back to the start.
        return UpdateUserDataRequest{.Data = std::move(data), .Public = true, .OnlyMissing = true};
    };
    return {defaults({{keys::IncreaseGold, "0"},
                      {keys::IncreaseDiamond, "0"},
                      {keys::Life, "1"},
                      {keys::XP, "1"},
                      {keys::CreateGroup, ""},
                      {keys::Keys, "0"},
                      {keys::DeviceLangauge, Device::SystemLanguage()},
                      {keys::Grops, "0"},
                      {keys::EventGift, "0"},
                      {keys::DeviceSystem, Device::OperatingSystem()}}),
            defaults({{keys::DeviceName, Device::Name()},
                      {keys::DeviceModel, Device::Model()},
                      {keys::XPPoint, "0"},
                      {keys::LegaResult, "0"},
                      {keys::Reporter, "0"},
                      {keys::Gender, "0"},
                      {keys::Status, "0"}})};
}

// A missing file gives an empty picture without a word, and one that cannot be decoded gives the
// same with a warning, so a damaged picture does not stop the login. The try spans the whole body,
// and the handler can still name the file because parameters remain in scope there.
Picture KovatrimAPIServer::LoadTexture(std::string_view fileName) try {
    const DataFolder& folder = DataFolder::Get();
    const std::optional<std::string> bytes = folder.Contains(fileName) ? folder.Read(fileName) : std::nullopt;
    return bytes ? Picture::FromBitmap(Bitmap::Decode(*bytes)) : Picture();
} catch (const PictureError& error) {
    LogWarning("{}: {}", fileName, error.what());
    return {};
}

} // namespace strivane
