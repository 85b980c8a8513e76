/*
 * Takes the tutorial race from loading to its exit. PrepareTutorial sets two tasks going side by
 * side: one waits for the runners, holds them and fills the loading bar, and the other strips the
 * HUD and routes its buttons to ClickAction. Both poll until what they need exists, so the scene
 * may create it late. After that the OK taps drive the flow: OkClick lets time run again, and
 * _isFirstMessage and TutorialIsFinished decide whether it also starts the countdown or ends the
 * tutorial. OnLoaded must come before PrepareTutorial, which uses the buttons and the hand found
 * there.
 */
#include "tutorials/race_tutorial.h"

#include "backend/cloud_save.h"
#include "core/game_manager.h"
#include "core/panels/panel_stack.h"
#include "core/widgets/taps.h"
#include "online/match_room.h"
#include "platform/base/log.h"
#include "platform/physics/collider.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/tweens.h"
#include "race/finish/finish_line.h"
#include "race/hud/race_hud.h"
#include "race/hud/race_screens.h"
#include "race/required_parts.h"
#include "race/road_manager.h"
#include "race/runner/bot_driver.h"
#include "race/runner/player_control.h"
#include "race/runner/touch_control.h"

// How the tutorial race begins and ends. Its steps are in race_tutorial_steps.cpp, and what it shows is in
// race_tutorial_hints.cpp.

namespace strivane {
namespace {

// The bar makes five such moves one after another, so loading takes at least 2.5 seconds while
// there is a bar to move.
constexpr float kLoadingMoveSeconds = 0.5f;
/// How far past the box that wakes it the bot waits.
constexpr float kBotLead = 18;

// Returns when the move is over, so that the caller's stages follow one another. Without a bar
// there is an empty Tween to wait for, and loading goes on. Real time keeps it independent of the
// game's time scale.
Task MoveLoadingBar(Handle<ui::Slider> bar, float value) {
    const Tween move = bar ? tween::Slide(*bar, value, kLoadingMoveSeconds).InRealTime() : Tween();
    co_await Until([&] { return !move.IsAlive(); });
}

} // namespace

void InGameTutorialManager::OnLoaded() {
    const Object& screen = RequiredChild(GetObject(), "UI");
    _leftMessage = RequiredChild(screen, "LeftMessage");
    _rightMessage = RequiredChild(screen, "RightMessage");
    _leftText = RequiredComponent<ui::Text>(RequiredChild(*_leftMessage, "txt"), "Text");
    _rightText = RequiredComponent<ui::Text>(RequiredChild(*_rightMessage, "txt"), "Text");
    _leftOk = RequiredComponent<ui::Button>(RequiredChild(*_leftMessage, "ok"), "Button");
    _rightOk = RequiredComponent<ui::Button>(RequiredChild(*_rightMessage, "ok"), "Button");
    _spotLight = RequiredChild(screen, "bg");
    _handParent = RequiredChild(screen, "Hand");
    _press = RequiredChild(*_handParent, "press");

    const auto image = [this](std::string_view name) -> ui::Image& {
        return RequiredComponent<ui::Image>(RequiredChild(*_handParent, name), "Image");
    };
    _up = image("up");
    _down = image("down");
    _left = image("left");
    _right = image("right");
    _hand = image("hand");
}

void InGameTutorialManager::PrepareTutorial() {
    _isFirstPower = true;
    TutorialIsFinished = false;
    // Noted before any gesture has moved the hand, so that its place in the layout is kept as the
    // rest position.
    _handRest = _hand->GetObject().LocalPosition();
    // Both bubbles share one handler, as only one side is used at a time and the meaning of the
    // tap lies in the flags.
    for (const Handle<ui::Button> ok : {_leftOk, _rightOk}) {
        OnTap(ok, this, [this] { OkClick(); });
    }
    Run(GettingPlayerAndAI());
    Run(PrepareUi());
}

Task InGameTutorialManager::GettingPlayerAndAI() {
    co_await Until([] { return SyncSceneScript::SyncSceneObject; });
    const Handle<Object> loadingView = SyncSceneScript::SyncSceneObject->TutorialObject;
    const Handle<ui::Slider> bar = loadingView->Find("Loading")->Require<ui::Slider>();

    co_await MoveLoadingBar(bar, 0.3f);
    // The bot is awaited before the player because TakeRunners needs both: it reads _ai as soon as
    // the player exists.
    co_await Until([] { return GameManager::instance->OpponentGO; });
    _ai = GameManager::instance->OpponentGO;
    co_await MoveLoadingBar(bar, 0.6f);
    co_await Until([] { return GameManager::instance->PlayerGO; });
    TakeRunners();
    co_await MoveLoadingBar(bar, 0.7f);
    PlaceBot();
    co_await MoveLoadingBar(bar, 0.9f);
    co_await MoveLoadingBar(bar, 1);
    // The handle is tested again, since the view may have been destroyed during the waits above.
    if (loadingView) {
        loadingView->SetActive(false);
    }
}

void InGameTutorialManager::TakeRunners() {
    Player = GameManager::instance->PlayerGO;
    // The two runners pass through each other, so the bot cannot block the player's way.
    Player->Require<CharacterController>().Ignore(_ai->Require<CharacterController>());
    _mobileControlTuch = Player->Require<mobileControlTuch>();
    _playerControl = Player->Require<PlayerControl>();
    _playerControl->PlayerArms.clear();
    _playerControl->ControlIsFreezed = true;
    // With both its components off the bot stays where PlaceBot puts it, until ActivateAI sets it
    // running.
    _ai->Require<PlayerControl>().SetEnabled(false);
    _ai->Require<AI_Controler>().SetEnabled(false);
}

void InGameTutorialManager::PlaceBot() const {
    if (const Object* box = GetObject().Find("CreateAI")) {
        // The course runs toward lower z, so past the box means subtracting: a box at z -200 puts
        // the bot at -218, in the middle of the road at x 0. Without a box the bot stays where it
        // was created, and only a warning is logged.
        _ai->SetPosition({0, 0, box->Position().z - kBotLead});
    } else {
        LogWarning("AI_CreateTrigger not found !!");
    }
}

Task InGameTutorialManager::PrepareUi() {
    co_await Until([] { return ManagersUI::Instance && ManagersUI::Instance->InGameUI; });
    InGameOnlineUIScript& hud = ManagersUI::Instance->InGameUI->Require<InGameOnlineUIScript>();
    _inGameUi = hud;
    RequiredChild(hud.GetObject(), "InGameUI/SafeArea/TopBar").SetActive(false);
    hud.btnShowPauseMenus->GetObject().Parent()->SetActive(false);
    for (const Handle<ui::Button> button : {hud.btnPower, hud.btnEmoj}) {
        button->GetObject().SetActive(false);
        // Keeps the normal look while the button cannot be pressed, as the power button is made so
        // just below.
        button->greysOut = false;
    }
    hud.btnPower->interactable = false;

    // The closure keeps its own copy of the meaning, so every button calls ClickAction with the
    // value it was registered with. All the emoji buttons share one meaning.
    const auto listen = [this](Handle<ui::Button> button, TutorialButton meaning) {
        button->clicked.Add(this, [this, meaning] { ClickAction(meaning); });
    };
    for (const TutorialButton power : {TutorialButton::Drone, TutorialButton::Shield, TutorialButton::Speed}) {
        listen(LessonOf(power).button, power);
    }
    listen(hud.btnPower, TutorialButton::Power);
    listen(hud.btnEmoj, TutorialButton::ShowEmoji);
    for (const Handle<ui::Button> emoji : hud.L_Emoji) {
        listen(emoji, TutorialButton::Emoji);
    }
}

void InGameTutorialManager::TriggerSetFinishLine(Object& box) {
    // The position goes by value into a task that may still be waiting for the road manager when
    // the box is destroyed on the next line.
    Run(SetFinishLine(box.Position()));
    box.Destroy();
}

Task InGameTutorialManager::SetFinishLine(Vec3 position) {
    co_await Until([] { return RoadManager::Instance; });
    RoadManager::Instance->FinishLine->Require<FinishLineScript>().SetTutorialSettings(*this, position);
}

void InGameTutorialManager::DoWelcome() {
    // Marks the next OK as the one that starts the countdown. OkClick clears the mark as it reads
    // it.
    _isFirstMessage = true;
    ShowMessage(Welcome, true);
}

void InGameTutorialManager::OkClick() {
    // Time has to run again before the countdown or the exit begins. An OK on a bubble in the
    // middle of the race does this and nothing more.
    ResumeGame();
    if (std::exchange(_isFirstMessage, false)) {
        _inGameUi->Animation123();
    } else if (TutorialIsFinished) {
        TutorialFinished();
    }
}

void InGameTutorialManager::TutorialFinished() const {
    // The flag is cleared before the save, so that the save does not run with the tutorial still
    // marked as due.
    GameManager::instance->SavePlayerFlags(Enums::TutorialData::IsInGameTutorial, false);
    KovatrimAPISaveLoad::instance->Save();
    _inGameUi->exitButton();
    ManagerUIs::instance->FEFOUIs.clear();
}

void InGameTutorialManager::PauseGame() {
    // Stops whatever follows the game's time. What must still move during a pause, such as the
    // bubbles and the hands, has to run in real time.
    GameManager::SetTimeScale(0);
}

void InGameTutorialManager::ResumeGame() {
    GameManager::SetTimeScale(1);
    DisableMessage();
}

void InGameTutorialManager::OnDestroyed() {
    // However the race is left, the next scene must not inherit a step's pause.
    GameManager::SetTimeScale(1);
}

} // namespace strivane
