/*
 * Runs the HUD of a race against an opponent. The start binds the controls; after that each frame
 * refreshes the progress, withdraws an exit question that has come too late, and puts the controls
 * away when the race is over. The two countdowns share one sequence and differ in the step
 * appended to it, which decides whether and by whom the race is started. The mute setting lives in
 * the preferences, and the icon is drawn from there.
 */
#include "race/hud/race_hud.h"

#include "core/const_variable.h"
#include "core/game_manager.h"
#include "core/panels/message_ui.h"
#include "core/sound_manager.h"
#include "core/widgets/taps.h"
#include "online/match_room.h"
#include "platform/scene/world.h"
#include "platform/services/multiplayer.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "race/finish/finish_screen.h"
#include "race/hud/race_screens.h"
#include "race/race_manager.h"
#include "race/road_manager.h"

#include <cmath>

namespace strivane {
namespace {

using Enums::GameMode;

constexpr float kCountdownSeconds = 4;
constexpr float kSyncSeconds = 2.5f;
constexpr int kPlayersInARace = 2;
constexpr float kMetresPerUnit = 0.25f;
/// The stored levels of the effects.
constexpr float kMuted = -80;
constexpr float kUnmuted = 10;
constexpr const char* kEffectsKey = ConstVariable::FilesSetting::EffectSound;

bool IsMuted() {
    // Comparing floats exactly works here because ToggleSound stores these very constants. A
    // missing key reads as unmuted.
    return Preferences::Get().GetFloat(kEffectsKey, kUnmuted) == kMuted;
}

void StartBotRace() {
    const GameManager& game = *GameManager::instance;
    // Against a person nothing happens here; that race is started by StartNetworkedRace, through
    // the match room.
    if ((game.GameMode == GameMode::Online || game.GameMode == GameMode::DailyEvent) && game.IsAIMode) {
        PlayerControl_Manager::Instance->IsRacing = true;
    }
}

void StartNetworkedRace() {
    if (!SyncSceneScript::SyncSceneObject) {
        return;
    }
    // If a player is missing when the countdown ends, this phone leaves. With both present just
    // one of them calls RunGame, so the race is not started twice.
    if (Multiplayer::Get().PlayerCount() != kPlayersInARace) {
        ManagersUI::LeaveRace();
    } else if (!Multiplayer::Get().IsMasterClient()) {
        SyncSceneScript::SyncSceneObject->RunGame();
    }
}

} // namespace

void InGameOnlineUIScript::OnStart() {
    ShowProfilePictures();
    BindPowers();
    BindEmojis();
    BindPauseMenu();
    // It may find no runner this early; TogglePowerList and createImoje look again.
    FindRunner();
}

void InGameOnlineUIScript::ShowProfilePictures() const {
    PlayerProfilePicture->picture = ManagersUI::PictureOf(GameManager::Player);
    OPPProfilePicture->picture = ManagersUI::OpponentPicture();
}

void InGameOnlineUIScript::OnFrame() {
    ShowProgress();
    DropLateQuestion();
    PutAwayControls();
}

void InGameOnlineUIScript::ShowProgress() {
    const GameManager& game = *GameManager::instance;
    // Until both runners exist, the bars and the distance stay as they are.
    if (!game.PlayerGO || !game.OpponentGO) {
        return;
    }
    const float local = game.PlayerGO->Position().z;
    const float opposing = game.OpponentGO->Position().z;
    // The runners advance toward negative z, hence the sign: at z = -150 on a mission of 600 the
    // bar stands at 0.25.
    player1->SetValue(-local / RoadManager::Instance->MissionLength);
    player2->SetValue(-opposing / RoadManager::Instance->MissionLength);

    // lrint takes halves to the even number.
    const int gap = static_cast<int>(std::abs(std::lrint(std::trunc(local - opposing) * kMetresPerUnit)));
    // A difference of 10.9 units is cut to 10, which is 2.5 m and shows as 2. The text is rebuilt
    // only when this number changes; _shownGap starts at -1, which no gap can equal, so the first
    // one is always written.
    if (std::exchange(_shownGap, gap) != gap) {
        TopParMissionLenght->SetText(std::to_string(gap) + " M");
    }
}

// The pause menu

void InGameOnlineUIScript::BindPauseMenu() {
    OnTap(btnShowPauseMenus, this, [this] { PauseMenuPanel->SetActive(!PauseMenuPanel->IsActiveSelf()); });
    OnTap(btnMuteSound, this, [this] { ToggleSound(); });
    OnTap(btnExit, this, [this] { AskToExit(); });
    ShowSoundIcon();
}

void InGameOnlineUIScript::ToggleSound() const {
    const float level = Preferences::Get().Has(kEffectsKey) && !IsMuted() ? kMuted : kUnmuted;
    SoundManager::Get().VolumeEffect(level);
    // This must come before the icon is refreshed, which reads the stored level back.
    Preferences::Get().SetFloat(kEffectsKey, level);
    ShowSoundIcon();
}

void InGameOnlineUIScript::ShowSoundIcon() const {
    SoundImage->picture = IsMuted() ? SoundMute : SoundIcon;
}

void InGameOnlineUIScript::AskToExit() {
    GameManager::instance->Message->Present(this, {.title = "FR.MsgConfirmation",
                                                   .text = "FR.LeaveRaceLose1",
                                                   .ok = "FR.MsgYes",
                                                   .cancel = "FR.MsgCancel",
                                                   .onOk = [this] { exitButton(); }});
    // The message box is shared with the rest of the game, so this flag records that the question
    // in it is ours.
    _askingToExit = true;
}

void InGameOnlineUIScript::DropLateQuestion() {
    MessageUI& box = *GameManager::instance->Message;
    // Once the box has closed, the flag falls. Otherwise a later message from elsewhere would be
    // hidden when the race ends.
    _askingToExit = _askingToExit && box.IsShown();
    if (_askingToExit && PlayerControl_Manager::Instance->IsGameEnded) {
        box.Hide();
    }
}

void InGameOnlineUIScript::PutAwayControls() {
    // The controls are put away once; a tutorial race keeps them.
    if (_controlsAway || !PlayerControl_Manager::HasEnded() || PlayerControl_Manager::IsTutorialRace()) {
        return;
    }
    _controlsAway = true;
    // Closing through the toggle also hides the power buttons and the empty notice, which the loop
    // below does not touch.
    if (ShowPunshes) {
        TogglePowerList();
    }
    for (Object* control : {&btnPower->GetObject(), &btnEmoj->GetObject(), &*Emojpanel, &btnShowPauseMenus->GetObject(),
                            &*PauseMenuPanel}) {
        control->SetActive(false);
    }
}

void InGameOnlineUIScript::exitButton() {
    // Once the runner has crossed the line, the race is the ruling's, which may yet be a win.
    if (FinishGameUIScript::instance && !PlayerControl_Manager::HasEnded()) {
        // Giving up comes before LeaveRace, which leaves the match and replaces the scene.
        FinishGameUIScript::instance->GiveUp();
    }
    ManagersUI::LeaveRace();
}

// The countdowns

void InGameOnlineUIScript::Animation123() {
    // A race with a friend is left to startOtherPlayer. In the other modes the countdown plays,
    // but StartBotRace starts the race only against a bot.
    if (GameManager::instance->GameMode != GameMode::Friend) {
        Countdown().Call(StartBotRace);
    }
}

void InGameOnlineUIScript::startOtherPlayer() {
    const GameMode mode = GameManager::instance->GameMode;
    if (mode == GameMode::Friend || mode == GameMode::Online) {
        // Real time keeps this phone's time scale from shifting the start.
        Countdown().Call(StartNetworkedRace).InRealTime();
    }
}

Sequence InGameOnlineUIScript::Countdown() {
    // A countdown still running must not bring the HUD back, or start the race, in the middle of
    // the new one.
    seq.Kill();
    SwapInCountdown(true);
    // The HUD returns as a step of the sequence itself, so whatever the caller appends runs after
    // that.
    return seq = Sequence(this).Wait(kCountdownSeconds).Call([this] { SwapInCountdown(false); });
}

void InGameOnlineUIScript::SwapInCountdown(bool counting) const {
    ManagersUI::Instance->StartCount3D->SetActive(counting);
    IngamePanel->SetActive(!counting);
}

Task InGameOnlineUIScript::SyncScene() {
    co_await RealSeconds(kSyncSeconds);
    PlayerControl_Manager::Instance->IsRacing = true;
}

} // namespace strivane
