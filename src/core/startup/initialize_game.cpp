/*
 * Runs the start-up as a chain of steps. InitializeEnum names the step to take next: Initializer
 * moves it on and begins the work, FullAmountLoading animates the bar, and the end of that fill
 * calls Initializer again. The login and, when online, the web data start no fill themselves but
 * wait for OnLoggedIn and OnWebDataLoaded; GoOffline can end either wait. The last step fills the
 * rest of the bar and loads the main scene.
 */
#include "core/startup/initialize_game.h"

#include "backend/api_server.h"
#include "core/const_variable.h"
#include "core/content/content_readers.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "core/panels/message_ui.h"
#include "core/startup/privacy_notice.h"
#include "core/startup/start_slider.h"
#include "core/widgets/small_widgets.h"
#include "localisation/language_manager.h"
#include "platform/engine.h"
#include "platform/scene/world.h"
#include "platform/services/back_end.h"
#include "platform/storage/device.h"
#include "platform/ui/text.h"
#include "platform/ui/tweens.h"

#include <fmt/core.h>

namespace strivane {
namespace {

namespace titles = ConstVariable::BackEnd;
using Enums::InitEnum;

constexpr float kFillSeconds = 0.5f;
/// Shares of the bar.
constexpr float kSmallStep = 0.1f;
constexpr float kWorldStep = 0.2f;
constexpr float kOfflineStep = 0.4f;

KovatrimAPIServer& Server() {
    return *KovatrimAPIServer::instance;
}

// `wanted` is held by reference until the reply comes, so it must outlive the request, as a
// setting in Data does and a local would not. A failed request clears it, which withdraws the
// offer.
void RequestOffer(const char* id, bool& wanted, void (KovatrimAPIServer::*onListing)(const StoreListing&) const) {
    if (wanted) {
        BackEnd::Get().Send(Server().Chain(), StoreRequest{titles::Category, id}, std::bind_front(onListing, &Server()),
                            [&wanted](const BackEndError&) { wanted = false; });
    }
}

} // namespace

void InitializeGame::OnStart() {
    VerstionTxt->SetText(Device::ApplicationVersion());
    ConnectionTxt->SetText(std::string(NameOf(InitializeEnum)));
    // Any readable text under the key counts as consent given. Without one the curtain stays down
    // and the notice is shown instead.
    if (GameManager::Scurity.Chicking(ConstVariable::FilesSetting::PrivcyPolicy)) {
        SliderToStart->StartGame();
    } else {
        GameManager::instance->Policy->GetObject().SetActive(true);
    }
}

void InitializeGame::Initializer() {
    switch (InitializeEnum) {
    case InitEnum::ConnectionByServer:
        // In each step the state moves on before the work begins. The work may reach
        // FullAmountLoading at once, which shows the new state's name, and OnLoggedIn tells by the
        // state which wait it is ending.
        InitializeEnum = InitEnum::DataPlayerFromDivice;
        InitializeIAPManager();
        break;
    case InitEnum::DataPlayerFromDivice:
        InitializeEnum = InitEnum::DataFileSaves;
        LoginServer();
        // Data and the replies of the login chain are still needed after the main scene has
        // replaced this one.
        GetObject().KeepAcrossScenes();
        break;
    case InitEnum::DataFileSaves:
        InitializeEnum = InitEnum::WorldLoaded;
        companeylogo->SetActive(false);
        LoadWebData();
        break;
    case InitEnum::WorldLoaded:
        InitializeEnum = InitEnum::Prepare;
        FullAmountLoading(kWorldStep);
        break;
    case InitEnum::Prepare:
        InitializeEnum = InitEnum::Ready;
        FullAmountLoading(kSmallStep);
        break;
    case InitEnum::Ready:
        Finish();
        break;
    case InitEnum::None:
    case InitEnum::NeverComplete:
        break;
    }
}

void InitializeGame::FullAmountLoading(float amount) {
    // Initializer, run by the fill's completion, usually starts the next fill, so a completed
    // tween must no longer count as alive there or the chain would stop.
    if (LoadScenesOnce || _fill.IsAlive()) {
        return;
    }
    const float filled = InitializerLoading->fill + amount;
    ConnectionTxt->SetText(std::string(NameOf(InitializeEnum)));
    tween::Fill(*InitializerborderLoading, filled, kFillSeconds);
    _fill = tween::Fill(*InitializerLoading, filled, kFillSeconds).OnComplete(this, [this] { Initializer(); });
}

void InitializeGame::InitializeIAPManager() {
    const auto catalogue = KovatrimCore::ReadIAP();
    Data->XPSystem = KovatrimCore::ReadXP();
    // Both tables are required. If either is missing no fill starts, so the machine stays here and
    // the message's button can only quit.
    if (catalogue && !Data->XPSystem.XPList.empty()) {
        Data->IAP = *catalogue;
        FullAmountLoading(kSmallStep);
        return;
    }
    GameManager::instance->Message->Present(this, {.icon = Enums::SpriteMessage::Error,
                                                   .title = "FR.MsgWarning",
                                                   .text = "FR.GameFilesDamaged",
                                                   .ok = "FR.MsgClose",
                                                   .onOk = Engine::RequestQuit});
}

void InitializeGame::LoadWebData() {
    GameManager& game = *GameManager::instance;
    // Offline, the step ends at once with a fill. Otherwise it stays open until OnWebDataLoaded or
    // GoOffline, and only then are the push services started.
    if (game.IsOffline() || Data->SettingGame.URLAPI.empty()) {
        game.TypeConnection = Enums::TypeConnectionsGame::Offline;
        FullAmountLoading(kSmallStep);
        return;
    }
    Server().SetAPIToData();
    PushServiceStarter->SetActive(true);
    OwnPushServiceStarter->SetActive(true);
}

void InitializeGame::Finish() {
    if (LoadScenesOnce) {
        return;
    }
    // The steps need not add up to a full bar. From an empty one, an online run arrives with 0.1 +
    // 0.1 + 0.1 + 0.2 + 0.1 = 0.6. The state stays Ready, so the end of this extra fill comes back
    // here and goes on to the scene.
    if (InitializerLoading->fill < 1) {
        FullAmountLoading(1);
        return;
    }
    GoToSceanMain();
    GameManager::instance->WaitingPanel(false);
    LoadScenesOnce = true;
}

void InitializeGame::GoToSceanMain() {
    World::LoadScene(ConstVariable::Scenes::MainScene);
}

void InitializeGame::LoginServer() {
    const LoginRequest request{.CustomId = ScurityCore::Installation::IdDevice(),
                               .CreateAccount = true,
                               .TitleId = titles::TitleId,
                               .CountryCode = Device::CountryCode()};
    BackEnd::Get().Send(
        Server().Chain(), request, [](const LoginResult& login) { Server().OnLoginSuccess(login); },
        [](const BackEndError& error) { Server().OnLoginFailure(error); });
}

void InitializeGame::CallPlayerData() {
    // An id that was never stored reads as empty, so a first login, like a change of account,
    // takes the second branch.
    if (GameManager::Scurity.Reading(ConstVariable::BackEndPlayer::PlayId) == Server().Playerid.PlayerId) {
        Server().GetPlayerCombinedInfo();
    } else {
        Server().SetPart1_UserData();
    }
}

void InitializeGame::CallStore() {
    // The settings may already carry the listing. StoreSuccess then runs before this method
    // returns, not from a later reply.
    if (Data->SettingGame.StoreInitialize) {
        Server().StoreSuccess(Data->SettingGame.Store);
        return;
    }
    BackEnd::Get().Send(Server().Chain(), StoreRequest{titles::Category, titles::Store},
                        std::bind_front(&KovatrimAPIServer::StoreSuccess, &Server()),
                        std::bind_front(&KovatrimAPIServer::LogFailure, &Server()));
}

void InitializeGame::CallOffer() {
    RequestOffer(titles::Offer1, Data->SettingGame.Offer1Button, &KovatrimAPIServer::Offer1Success);
    RequestOffer(titles::Offer2, Data->SettingGame.Offer2Button, &KovatrimAPIServer::Offer2Success);
}

void InitializeGame::OnLoggedIn() {
    // After a retry the machine may be waiting at the later step, which is then the one to try again.
    if (InitializeEnum == InitEnum::DataFileSaves) {
        FullAmountLoading(kSmallStep);
    } else if (InitializeEnum == InitEnum::WorldLoaded) {
        LoadWebData();
    }
}

void InitializeGame::OnWebDataLoaded() {
    FullAmountLoading(kSmallStep);
}

void InitializeGame::GoOffline() {
    if (!LoadScenesOnce) {
        GameManager::instance->TypeConnection = Enums::TypeConnectionsGame::Offline;
        // Stands in for the 0.1 that the awaited reply would have added. If the bar is already
        // filling, only the connection type changes.
        FullAmountLoading(kOfflineStep);
    } else if (GameManager::CurrentScene == Enums::Scean::Main) {
        // The prompt's button promises an endless run; the menu stays as it is for the way back.
        GameManager::instance->GameMode = Enums::GameMode::Endless;
        KovatrimAPIServer::LoadChosenCity();
    }
}

void InitializeGame::BeginDownload() {
    // The text can vanish with the loading scene while this component lives on. The animation
    // stays off from here until HideDownload, so the two calls belong together.
    if (LoadingText) {
        LoadingText->GetObject().Require<LoadingAnimation>().SetEnabled(false);
        LoadingText->SetText("Loading Resources");
    }
}

void InitializeGame::ShowDownload(int megabytes) {
    if (LoadingText) {
        LanguageManager::Get().Fill(*LoadingText, "FR.Downloading");
        LoadingSizeText->GetObject().SetActive(true);
        LoadingSizeText->SetText(fmt::format("{} MB/ 17 MB", megabytes));
    }
}

void InitializeGame::HideDownload() {
    if (LoadingText) {
        LoadingSizeText->GetObject().SetActive(false);
        LoadingText->GetObject().Require<LoadingAnimation>().SetEnabled(true);
    }
}

} // namespace strivane
