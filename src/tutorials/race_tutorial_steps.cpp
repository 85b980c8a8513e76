/*
 * Carries out the lessons that the course's triggers start. A swipe lesson is a coroutine that
 * pauses the game, waits for the right swipe, resumes and then makes the move itself, because the
 * player's control is kept frozen. A power lesson is driven by taps: TeachPower pauses and
 * remembers the power in _nextButton, the tap on the power button leads to PointAtPower, and the
 * tap on the power itself resumes the game. The emoji lesson likewise takes two taps, and the
 * remaining methods steer the bot.
 */
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "race/hud/race_hud.h"
#include "race/powers/drone_script.h"
#include "race/runner/bot_driver.h"
#include "race/runner/player_control.h"
#include "race/runner/touch_control.h"
#include "tutorials/race_tutorial.h"

namespace strivane {
namespace {

using Enums::PunchType;

constexpr float kFlickDegrees = 45;
/// The ends of the hand's strokes, above its place.
constexpr float kUpFrom = -50;
constexpr float kUpTo = 150;
// Both strokes are 200 long, from -50 up to 150 and from 200 down to 0, so they take the same time
// at the same pace.
constexpr float kDownFrom = 200;
constexpr float kDownTo = 0;

/// Low enough to be in the picture while the game waits for the shield.
constexpr float kBotDroneHeight = 3.2f;
constexpr int kBotEmoji = 2;
constexpr float kBotEmojiSeconds = 2;

} // namespace

// The swipes

Task InGameTutorialManager::DoSwipeRight() {
    co_await AwaitSwipe(_right, &mobileControlTuch::SwipeRight, FlickHand(-kFlickDegrees));
    // In ChangeLine's terms a swipe to the right is -1 and one to the left +1.
    MoveForPlayer([](PlayerControl& runner) { runner.ChangeLine(-1); });
}

Task InGameTutorialManager::DoSwipeLeft() {
    co_await AwaitSwipe(_left, &mobileControlTuch::SwipeLeft, FlickHand(kFlickDegrees));
    MoveForPlayer([](PlayerControl& runner) { runner.ChangeLine(+1); });
}

Task InGameTutorialManager::DoSwipeUp() {
    co_await AwaitSwipe(_up, &mobileControlTuch::SwipeUp, StrokeHand(kUpFrom, kUpTo));
    MoveForPlayer(&PlayerControl::Jump);
}

Task InGameTutorialManager::DoSwipeDown() {
    co_await AwaitSwipe(_down, &mobileControlTuch::SwipeDown, StrokeHand(kDownFrom, kDownTo));
    MoveForPlayer(&PlayerControl::Slide);
}

// The arguments are taken by value because the coroutine outlives the call that starts it. The
// gesture is already looping when it arrives, and this method ends it.
Task InGameTutorialManager::AwaitSwipe(Handle<ui::Image> arrow, bool mobileControlTuch::*swiped, Sequence gesture) {
    Object& hand = _hand->GetObject();
    hand.SetActive(true);
    arrow->GetObject().SetActive(true);
    PauseGame();
    // Only the flag of the swipe being taught ends the wait; another swipe leaves the game paused.
    co_await Until([&] { return (*_mobileControlTuch).*swiped; });

    ResumeGame();
    gesture.Kill();
    // The gesture is cut off at any point, so place, turn and colour are all restored. A stroke
    // can leave the picture transparent, and FlickHand, which does not touch the alpha, would then
    // show nothing in the next lesson.
    hand.SetLocalPosition(_handRest);
    hand.SetLocalRotation(Quat());
    _hand->colour = kWhite;
    hand.SetActive(false);
    arrow->GetObject().SetActive(false);
}

// Opens the control for this one move and leaves it frozen, whatever it was before. ActivateAI is
// what gives it back.
void InGameTutorialManager::MoveForPlayer(const std::function<void(PlayerControl&)>& move) const {
    _playerControl->ControlIsFreezed = false;
    move(*_playerControl);
    _playerControl->ControlIsFreezed = true;
}

// The buttons

InGameTutorialManager::PowerLesson InGameTutorialManager::LessonOf(TutorialButton power) const {
    switch (power) {
    case TutorialButton::Drone:
        return {PunchType::Drone, Drone, _inGameUi->btnFireSky};
    case TutorialButton::Shield:
        return {PunchType::Shield, Shield, _inGameUi->btnShield};
    // NotSet would end up here too, so PointAtPower checks for it before asking.
    default:
        return {PunchType::Turbo, Speed, _inGameUi->btnSpeed};
    }
}

void InGameTutorialManager::TeachPower(TutorialButton power) {
    const PowerLesson lesson = LessonOf(power);
    _playerControl->PlayerArms.push_back(lesson.power);
    // The very first lesson opens with the general text, which PointAtPower later swaps for the
    // power's own. Showing the message first also turns on the light that ButtonAnimation then
    // moves to the button.
    ShowMessage(_isFirstPower ? Power : lesson.text, false, false);
    _nextButton = power;
    ButtonAnimation(TutorialButton::Power);
    PauseGame();
}

// Shows no text. The trigger adds it afterwards, when the active hand keeps the light on the
// button.
void InGameTutorialManager::DoFeelings() {
    ButtonAnimation(TutorialButton::ShowEmoji);
    PauseGame();
}

void InGameTutorialManager::ClickAction(TutorialButton button) {
    HidePressHand();
    switch (button) {
    case TutorialButton::Power:
        StopButtonAnimation(*_inGameUi->btnPower);
        // The game stays paused here, until the power itself is tapped.
        Run(PointAtPower());
        return;
    case TutorialButton::Drone:
    case TutorialButton::Shield:
    case TutorialButton::Speed:
        ResumeGame();
        // Removes every entry of this power, not just the one that TeachPower added.
        std::erase(_playerControl->PlayerArms, LessonOf(button).power);
        _nextButton = TutorialButton::NotSet;
        return;
    case TutorialButton::ShowEmoji:
        StopButtonAnimation(*_inGameUi->btnEmoj);
        // The game is still paused; the Emoji tap resumes it.
        WidenSpotLight();
        return;
    case TutorialButton::Emoji:
        return ResumeGame();
    case TutorialButton::NotSet:
        return;
    }
}

Task InGameTutorialManager::PointAtPower() {
    // The list that this tap opens has yet to be laid out.
    co_await NextFrame();
    // The power may have been tapped during the frame's wait, which ends the lesson and leaves
    // nothing to point at.
    if (_nextButton == TutorialButton::NotSet) {
        co_return;
    }
    const PowerLesson lesson = LessonOf(_nextButton);
    if (std::exchange(_isFirstPower, false)) {
        ShowMessage(lesson.text, false, false);
    }
    // Must be set before the call, since SetPressHand compares the two to stop the finger short of
    // the picture.
    _weaponPosition = MiddleOf(*lesson.button);
    SetPressHand(_weaponPosition, true);
}

// The bot

void InGameTutorialManager::ActivateAI() const {
    _ai->Require<PlayerControl>().SetEnabled(true);
    _ai->Require<AI_Controler>().SetEnabled(true);
    // Ends the freeze that the swipe lessons leave behind.
    _playerControl->ControlIsFreezed = false;
}

void InGameTutorialManager::DoAIShoot() const {
    for (DroneScript* drone : _ai->GetAll<DroneScript>(Search::All)) {
        drone->StartingHeight = kBotDroneHeight;
    }
    _ai->Require<PlayerControl>().DroneFire(false);
}

void InGameTutorialManager::DOAIFeelings() const {
    _inGameUi->AI_CrateImoje(kBotEmoji, kBotEmojiSeconds);
}

} // namespace strivane
