/*
 * Starts the main menu, connects its buttons to their panels and keeps the character on the stage
 * in step with the player's choice. Offline, only the stage is set up. Online, the start goes on
 * to settle an abandoned race, subscribe to rewards and item changes, and reopen the online screen
 * after a race. Features that need a named player lead to the account message instead while there
 * is no name. The endless menu's start button is handled here too.
 */
#include "menus/main_ui.h"

#include "backend/ads_manager.h"
#include "backend/api_server.h"
#include "backend/league_client.h"
#include "backend/sign_in.h"
#include "core/const_variable.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "core/panels/main_scene_switch.h"
#include "core/panels/message_ui.h"
#include "core/panels/panel_stack.h"
#include "core/registries.h"
#include "core/sound_manager.h"
#include "core/widgets/taps.h"
#include "economy/economy_script.h"
#include "economy/starter_gift.h"
#include "menus/friends/friends_panel.h"
#include "menus/header_ui.h"
#include "menus/store/store_panel.h"
#include "online/friend_challenges.h"
#include "online/match_room.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tutorials/overlay_tutorial.h"

namespace strivane {
namespace {

namespace keys = ConstVariable::BackEndPlayer;

constexpr const ScurityCore& store = GameManager::Scurity;
constexpr std::string_view kStageTemplates = "Prefab/PlayerMain/";

/// Offline no player has been loaded, and the stored choice is only looked at.
std::string CharacterOnStage() {
    const std::string id = GameManager::instance->IsOffline() ? store.Reading(keys::CurrentPlayer)
                                                              : GameManager::Player.CurrentPlayer.ItemID;
    // An id without a stage template falls back to `boy1`, so that there is still a figure to
    // show.
    return World::HasTemplate(std::string(kStageTemplates) + id) ? id : std::string(NameOf(Enums::TypeItem::boy1));
}

} // namespace

void MainUIScript::OnStart() {
    instance = this;
    ManagerMainScript::AtStart();
    // Done before the offline check, so the character stands there without a connection as well.
    SetPlayerStage();
    if (GameManager::instance->IsOffline()) {
        return;
    }
    // Before the league can be read, so that it shows the race as lost.
    KovatrimAPILeaderBored::instance->SettleLeftRace();

    WireButtons();
    if (!store.Chicking(keys::PlayerName)) {
        ShowMessageCreateOrLoadAccount();
    }
    // The order matters: `ButtonCoins` shows its three buttons unconditionally, and `InitButton`
    // then hides the follow and ad buttons where the server's settings say so.
    ButtonCoins();
    InitButton();
    DailyChallengeStatus();
    DailyGiftStatus();
    StartUpUI->SetActive(!StartUpUI::IsClaimed());
    KovatrimAPILeaderBored::instance->GiveReward.Add(this, [this] { GiveRewardLeague(); });
    // The item that was set may be another character.
    EconomyScript::instance->OnSetItem.Add(this, [this] { SetPlayerStage(); });
    // Reading the flag also clears it, so the online screen reopens once and not at each later
    // start of the menu.
    if (std::exchange(ManagerUIs::BackFromInGame, false)) {
        OnlineMode_OnClick();
    }
    if (SyncSceneScript::SyncSceneObject) {
        SyncSceneScript::SyncSceneObject->PanelGame->SetActive(false);
    }
    if (GameManager::instance->DidWin) {
        ShowRewardAfterLevel();
    }
    KovatrimAPIServer::instance->CheckIfIncreasable();
    // Runs once now and again at each `InForceLogin`, so it does not depend on that event still
    // being to come.
    InForceLoginFriend();
    KovatrimFriendSystemScript::instance->InForceLogin.Add(this, InForceLoginFriend);
    StartTutorials();
}

void MainUIScript::OnDisabled() {
    // Either object may be gone by the time the menu is disabled, hence the checks.
    if (KovatrimAPILeaderBored::instance) {
        KovatrimAPILeaderBored::instance->GiveReward.Remove(this);
    }
    if (EconomyScript::instance) {
        EconomyScript::instance->OnSetItem.Remove(this);
    }
}

void MainUIScript::WireButtons() {
    const auto opens = [this](Handle<ui::Button> button, Handle<GlobalGenericClass> panel) {
        // The inner lambda copies the panel's handle, because it runs long after `opens` has gone
        // out of scope.
        OnTap(button, this, [panel] { panel->Show(); });
    };
    opens(StoreButton, StoreUI);
    OnTap(CharacterButton, this, [this] {
        StoreUI->Show();
        StoreUI->Character();
    });
    opens(PowerButton, PowerUI);
    opens(RateUSButton, RateusUI);
    opens(FollowButton, FollowUI);
    // The tap itself grants nothing; the reward waits for the ad's callback.
    OnTap(AdsButton, this,
          [this] { AdsManager::instance->ShowRewardedAd(this, [this] { RewardBasedVideo_OnAdRewarded(); }); });
    OnTap(DailyEventButton, this, [this] { ShowIfNamed(DailyChallengeUI); });
    OnTap(FriendModeButton, this, [this] { ShowIfNamed(FriendUI); });
    OnlineModeButton->clicked.Add(this, [this] { OnlineMode_OnClick(); });
    DailyGiftButton->clicked.Add(this, [this] { DailyGift(); });
    FaceBookLogin->clicked.Add(this, [] { FaceBookScript::Instance->FacebookLogin(); });
    TeamButton->clicked.Add(this,
                            [this] { MessageBox->Present(this, {.title = "FR.MsgNotice", .text = "FR.NoFeature"}); });
}

void MainUIScript::ShowIfNamed(Handle<GlobalGenericClass> panel) {
    // Checked at each tap and not when the buttons are wired, so a player who takes a name
    // meanwhile gets through without a restart.
    if (store.Chicking(keys::PlayerName)) {
        panel->Show();
    } else {
        ShowMessageCreateOrLoadAccount();
    }
}

void MainUIScript::OnlineMode_OnClick() {
    SoundManager::PlayButtonSound();
    // Asks the server client for the name, unlike `ShowIfNamed`, which goes by the stored one.
    // `OnStart` also comes through here without a tap, and so meets the same check.
    if (KovatrimAPIServer::instance->DisplayName().empty()) {
        ShowMessageCreateOrLoadAccount();
        return;
    }
    GameManager::instance->GameMode = Enums::GameMode::Online;
    BeforeStartOnlineUI->Show();
}

void MainUIScript::ButtonCoins() const {
    for (const Handle<ui::Button> button : {RateUSButton, AdsButton, FollowButton}) {
        button->GetObject().SetActive(true);
    }
}

void MainUIScript::InitButton() const {
    const DataInitialize::SettingServer& settings = DataInitialize::Get().SettingGame;
    FaceBookScript::ShowCaption(*FaceBookText);
    FaceBookLogin->GetObject().SetActive(FaceBookScript::IsOffered());
    // The friends panel's button copies this one's own flag, which holds even while a parent
    // object is hidden.
    FirendUI::Instance->FacebookButton->GetObject().SetActive(FaceBookLogin->GetObject().IsActiveSelf());
    FollowButton->GetObject().SetActive(settings.FollowButton);
    AdsButton->GetObject().SetActive(settings.GiftButton);
    DailyGiftButton->GetObject().SetActive(true);
}

bool MainUIScript::IsAwaitingAnswer() const {
    // A screen that was not assigned counts as closed.
    const auto isUp = [](const Handle<Object>& screen) { return screen && screen->IsActive(); };
    return MessageBox->IsShown() || MessageUIChallenge->IsShown() || isUp(PrivacyUI) || isUp(AccountUI) || isUp(UserUI);
}

void MainUIScript::ShowMessageCreateOrLoadAccount() {
    // Wraps an answer so that the background gets its translucent colour back before the action
    // runs. The action is copied into the returned function, which is called long after this one
    // has ended.
    const auto answer = [this](std::function<void()> action) {
        return [this, action] {
            MessageBoxBackGround->colour = BlackColorWithAlpha;
            action();
        };
    };
    // The message box is shared, so the opaque background must last for this message only. As the
    // back key does not close it, both buttons go through `answer`, which restores the colour.
    MessageBoxBackGround->colour = BlackColor;
    MessageBox->Present(this, {.title = "FR.MsgAttention",
                               .text = "FR.NoAccont",
                               .ok = "FR.MsgCreate",
                               .cancel = "FR.Msglogin",
                               .cancelTone = "sky",
                               .onOk = answer([this] { UserUI->SetActive(true); }),
                               .onCancel = answer([] { DataInitialize::Get().RecoverAccount(); }),
                               .backKeyCloses = false});
}

void MainUIScript::OnPlayerNamed() {
    UserUI->SetActive(false);
    ProfileUI->SetActive(false);
    HeaderUI::instance->FullInformationHeaderUI();
    // The tutorial goes on only if its manager exists and both the server's setting and the game's
    // own flag allow it.
    if (UiTutorialManager && DataInitialize::Get().SettingGame.IsTutorial && GameManager::instance->IsUITutorial) {
        UiTutorialManager->UIInspector();
    }
}

void MainUIScript::OnLinkChanged() {
    InitButton();
    OnPlayerNamed();
    // The sign-out comes before the new login, so that the friend service does not carry on under
    // the previous account.
    KovatrimFriendSystemScript::instance->SignOut();
    InForceLoginFriend();
}

void MainUIScript::SetPlayerStage() {
    const std::string id = CharacterOnStage();
    const Object& marker = *ManagerMainScript::instance->PostionPlayer;
    Character->picture = ImageContainer::Get().RetunSpriteReward(id);
    // This runs again at each item change; without removing the old figure, another would pile up
    // on the same marker.
    if (Player) {
        Player->Destroy();
    }
    Player = World::Instantiate(std::string(kStageTemplates) + id,
                                {.position = marker.Position(), .rotation = marker.Rotation()});
}

void MainUIScript::FB_Getfriends() {
    SoundManager::PlayButtonSound();
}

void MainUIScript::ShowTutorial() {
    SoundManager::PlayButtonSound();
}

void MainEndlessUIScript::OnStart() {
    EndlessButton->clicked.Add(this, [] {
        // The mode is set before the city loads. Unlike the endless button of the league screen,
        // this one goes directly to the chosen city without opening the city screen.
        GameManager::instance->GameMode = Enums::GameMode::Endless;
        SoundManager::Get().MainSound->Stop();
        KovatrimAPIServer::LoadChosenCity();
    });
}

void MainEndlessUIScript::ConnectByInternet() {
    MessageBox->Present(this, {.title = "FR.MsgConnectivity", .text = "FR.NoInternet", .ok = "FR.MsgClose"});
}

} // namespace strivane
