/*
 * Carries a player from an accepted login to the menu, each answer of the back end starting the
 * next request: the server's time, then the player's data, then three steps side by side, the last
 * of which calls OnLoggedIn. The requests of the chain are sent with Chain() as their owner, and
 * AbandonChain replaces the entity behind it, so an attempt is dropped as a whole. A step that
 * fails ends in OnLoginFailure, which offers to play offline or to log in again. A new account
 * passes through SetPart1_UserData and SetPart2_SetUserData before its data is asked for.
 */
#include "backend/ads_manager.h"
#include "backend/api_server.h"
#include "backend/cloud_save.h"
#include "core/const_variable.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "core/logger.h"
#include "core/panels/message_ui.h"
#include "core/startup/initialize_game.h"
#include "platform/services/analytics.h"
#include "platform/services/back_end.h"
#include "platform/storage/browser.h"
#include "platform/storage/device.h"

#include <fmt/core.h>

namespace strivane {
namespace {

namespace Logger = KovatrimCore::Logger;
namespace titles = ConstVariable::BackEnd;

/// The store listing, the bundle and the cloud save.
constexpr int kSideBySideSteps = 3;

} // namespace

void KovatrimAPIServer::OnCreated() {
    instance = this;
    scenebundle.clear();
}

void KovatrimAPIServer::OnLoginSuccess(const LoginResult& login) {
    // Whatever an earlier attempt left running is dropped first, so that its bundle task does not
    // go on beside this login.
    AbandonChain();
    Playerid = login;
    GetDateTimeServer();
}

void KovatrimAPIServer::OnLoginFailure(const BackEndError& error) {
    FailChain("** login Failed")(error);
}

void KovatrimAPIServer::OnLoginFailure() {
    // The chain goes before the message is shown, so that no download is left running behind the
    // choice between offline play and a new login.
    AbandonChain();
    GameManager::instance->WaitingPanel(false);
    GameManager::instance->Message->Present(this, {.title = "FR.MsgConnectivity",
                                                   .text = "FR.OfflineEndless",
                                                   .ok = "FR.Endless",
                                                   .cancel = "FR.Retry",
                                                   .cancelTone = "sky",
                                                   .onOk = [] { InitializeGame::instance->GoOffline(); },
                                                   .onCancel = [] { InitializeGame::instance->LoginServer(); }});
}

// Builds the handler only: the log line and the message come when the handler is called. The
// step's name is moved into it, as the handler outlives this call.
std::function<void(const BackEndError&)> KovatrimAPIServer::FailChain(std::string step) {
    return [this, step = std::move(step)](const BackEndError& error) {
        Logger::Log(fmt::format("{}: {}", step, error.Message));
        OnLoginFailure();
    };
}

void KovatrimAPIServer::AbandonChain() {
    // Assigning the new entity destroys the one before. OnCombinedInfo notices by this that its
    // chain was abandoned.
    _chain = std::make_unique<Entity>();
    _bundleTask.Stop();
    InitializeGame::instance->HideDownload();
}

void KovatrimAPIServer::GetDateTimeServer() {
    const auto fail = FailChain("Error Update Status");
    const auto onTime = [this, fail](const TimeResult& result) {
        const std::optional<DateTime> now = ParseDateTime(result.Time);
        // A time that cannot be parsed is handled like a failed request, so the player's data is
        // never asked for with the clock unset.
        if (!now) {
            fail({.Message = "the server's time cannot be read"});
            return;
        }
        Data->ServerDateTime = *now;
        RealDataTime();
        InitializeGame::instance->CallPlayerData();
    };
    BackEnd::Get().Send(Chain(), TimeRequest{}, onTime, fail);
}

void KovatrimAPIServer::RealDataTime() {
    // A second login finds the clock already ticking. Another ticker beside it would add every
    // second twice.
    if (!_clockTick.IsRunning()) {
        _clockTick = Run(TickServerClock());
    }
}

Task KovatrimAPIServer::TickServerClock() {
    // By whole seconds that have really passed, so that neither the frames' grain nor a pause puts the clock behind.
    for (double counted = Clock::Now(TimeBase::Real);;) {
        // Waits only for what is left of the next whole second: with counted at 100 and the clock
        // at 100.3, that is 0.7 seconds.
        co_await RealSeconds(counted + 1 - Clock::Now(TimeBase::Real));
        // After a pause from 101 to 111.5, ten seconds are added at once and the half is left for
        // the next round. At least one is counted, so waking at 100.999 instead of 101 does not
        // lose a second; the next wait is longer by the same bit.
        const int passed = std::max(static_cast<int>(Clock::Now(TimeBase::Real) - counted), 1);
        counted += passed;
        Data->ServerDateTime += std::chrono::seconds(passed);
        accessSaveLoad += passed;
    }
}

void KovatrimAPIServer::SetPart1_UserData() {
    BackEnd::Get().Send(
        Chain(), NewAccountDefaults()[0], [this](const Done&) { SetPart2_SetUserData(); },
        [this](const BackEndError& error) { OnLoginFailure(error); });
}

void KovatrimAPIServer::SetPart2_SetUserData() {
    const auto onWritten = [this](const Done&) {
        // The id is stored only once both halves of the defaults are written, so a failure in
        // between leaves no new id on the device.
        GameManager::Scurity.Writing(ConstVariable::BackEndPlayer::PlayId, Playerid.PlayerId);
        GameManager::instance->TypeConnection = Enums::TypeConnectionsGame::Online;
        CashFirstRun();
        GetPlayerCombinedInfo();
    };
    BackEnd::Get().Send(Chain(), NewAccountDefaults()[1], onWritten,
                        [this](const BackEndError& error) { OnLoginFailure(error); });
}

void KovatrimAPIServer::CashFirstRun() {
    const char* const key = ConstVariable::FilesSetting::FirstRun;
    // The flag is read before the next line sets it; the other way round, no run would count as
    // the first.
    GameManager::instance->FirstRun = !GameManager::Scurity.Chicking(key);
    GameManager::Scurity.EnableChicking(key);
}

void KovatrimAPIServer::GetPlayerCombinedInfo() {
    BackEnd::Get().Send(
        Chain(), CombinedInfoRequest{Playerid.PlayerId}, [this](const CombinedInfo& info) { OnCombinedInfo(info); },
        FailChain("The player's data did not come"));
}

void KovatrimAPIServer::OnCombinedInfo(const CombinedInfo& info) {
    DataInitialize::SettingServer& settings = Data->SettingGame;
    // Both keys are checked up front because at() below throws for a key that is absent.
    for (const char* key : {titles::VoteButton, titles::Version}) {
        if (!info.TitleData.contains(key) || info.Profile.PlayerId.empty()) {
            FailChain("The player's data is not whole")(
                {.Message = fmt::format("no profile, or no title key {}", key)});
            return;
        }
    }
    if (RestoreAfterCutLink(info)) {
        return;
    }
    // Taken over before the version is checked, since OnUpdate opens it as the address of the new
    // version.
    settings.VoteButton = info.TitleData.at(titles::VoteButton);
    if (!ChickVersion(info.TitleData.at(titles::Version))) {
        OnUpdate(settings.VoteButton);
        return;
    }
    // Must be set before GetUserData runs, which reads the player's country from this payload.
    InfoPlayerPayload = info;
    if (!GetGloablDataFromBackEnd(info.TitleData)) {
        OnLoginFailure();
        return;
    }

    // Set before any of the steps starts, as one that finishes within its own call counts down at
    // once.
    _chainStepsLeft = kSideBySideSteps;
    FileIstanbul = CheckingkCity(settings.UpdateCity);
    const Owner chain = Chain();
    _bundleTask = Run(DownlowdSceneBundle(settings.URLSceneServer, FileIstanbul));
    // If starting the bundle has already failed the chain, the rest must not start for an attempt
    // that is over.
    if (!chain) {
        return;
    }
    GetUserData(info.UserData);
    KovatrimAPISaveLoad::instance->Load(Chain(), [this] { FinishChainStep(); });
    InitializeGame::instance->CallStore();
    InitializeGame::instance->CallOffer();
    GetFriendsList();
    GameManager::instance->TypeConnection = Enums::TypeConnectionsGame::Online;
    AdsManager::instance->IniAds();
    analytics::CheckDependencies([] { analytics::SetCollectionEnabled(true); });
}

void KovatrimAPIServer::StoreSuccess(const StoreListing& listing) {
    Data->SettingGame.Store = listing;
    Data->SettingGame.StoreInitialize = true;
    FinishChainStep();
}

// Without the store listing the login fails as a whole, whereas the two offers are not among the
// counted steps and hold nothing up.
void KovatrimAPIServer::LogFailure(const BackEndError& error) {
    Data->SettingGame.StoreInitialize = false;
    FailChain("The store listing did not come")(error);
}

void KovatrimAPIServer::Offer1Success(const StoreListing& listing) const {
    Data->SettingGame.Offer1 = listing;
}

void KovatrimAPIServer::Offer2Success(const StoreListing& listing) const {
    Data->SettingGame.Offer2 = listing;
}

void KovatrimAPIServer::FinishChainStep() {
    // Three steps take the count from 3 to 0, and only the one that reaches exactly 0 opens the
    // menu.
    if (--_chainStepsLeft == 0) {
        InitializeGame::instance->OnLoggedIn();
    }
}

bool KovatrimAPIServer::ChickVersion(std::string_view accepted) {
    // The underscores on both sides make only whole versions match: "1.2_1.3" becomes "_1.2_1.3_",
    // which contains "_1.2_" but not "_1.20_" or "_1_".
    return fmt::format("_{}_", accepted).find(fmt::format("_{}_", Device::ApplicationVersion())) != std::string::npos;
}

void KovatrimAPIServer::OnUpdate(std::string place) {
    GameManager::instance->Message->Present(this, {.title = "FR.MsgNotice",
                                                   .text = "FR.NewUpdate",
                                                   .ok = "FR.MsgUpdate",
                                                   .onOk = [place = std::move(place)] { Browser::Open(place); },
                                                   .staysAfterOk = true,
                                                   .backKeyCloses = false});
}

} // namespace strivane
