/*
 * Draws the tutorial's hints over the race: a text bubble on one side, a spotlight, a pressing
 * hand over a HUD button, and the hand that acts out swipes. The pieces share state. The spotlight
 * stays on the button while the pressing hand is active and is otherwise centred and wide, so the
 * order in which a message and a hand are shown matters. Loops run in real time, so they go on
 * while the game is paused. Those of the OK button, the pressing hand and the icon's glow are kept
 * in members so that they can be killed, while the swipe gestures are returned for the caller to
 * kill.
 */
#include "localisation/language_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/tweens.h"
#include "race/hud/race_hud.h"
#include "race/required_parts.h"
#include "tutorials/race_tutorial.h"

namespace strivane {
namespace {

constexpr float kOkPunch = 0.5f;
constexpr float kOkSmallest = 0.7f;
// A scale, set against the 1 that SetPressHand uses to light a single button.
constexpr float kWideSpotLight = 3.6f;
/// How far the pointing hand travels.
constexpr float kPressReach = 50;
constexpr Colour kGlow{1, 235 / 255.0f, 4 / 255.0f, 1};

// The glow and its reset both find the picture here, so they work on the same image.
ui::Image& IconOf(const ui::Button& button) {
    return RequiredChild(button.GetObject(), "Face/Icon").Require<ui::Image>();
}

} // namespace

// The bubbles

void InGameTutorialManager::ShowMessage(std::string_view text, bool isOk, bool isRight) {
    // Clears both sides first, so that a bubble on the other side, or an OK button from the last
    // message, does not stay on screen.
    DisableMessage();
    _isRight = !isRight;
    if (isRight) {
        ShowMessage(text, isOk, *_rightMessage, *_rightText, *_rightOk);
    } else {
        ShowMessage(text, isOk, *_leftMessage, *_leftText, *_leftOk);
    }
}

void InGameTutorialManager::ShowMessage(std::string_view text, bool isOk, Object& bubble, ui::Text& label,
                                        ui::Button& okButton) {
    _spotLight->SetActive(true);
    // An active hand means that SetPressHand has already put the light on a button, and it must
    // stay there.
    if (!_press->IsActiveSelf()) {
        ui::Rect::Of(*_spotLight).SetOffset({});
        WidenSpotLight();
    }
    LanguageManager::Get().Fill(label, text);
    if (isOk) {
        // Only a message with an OK button pauses here. For the others the caller decides.
        PauseGame();
        ShowOkButton(okButton);
    }
    ui::Group& look = bubble.Require<ui::Group>();
    // DisableMessage hides a bubble but leaves its fade running, and an old fade would compete
    // with the new one for the alpha.
    tween::KillAll(look);
    look.alpha = 0;
    bubble.SetActive(true);
    tween::Fade(look, 1, AnimationDuration).InRealTime();
}

void InGameTutorialManager::ShowOkButton(ui::Button& okButton) {
    Object& button = okButton.GetObject();
    ui::Text& caption = RequiredChild(button, "text").Require<ui::Text>();
    if (TutorialIsFinished) {
        LanguageManager::Get().Fill(caption, "FR.MsgOK");
    } else {
        caption.SetText("Next");
    }
    // The pulse may have been killed at a scale between 0.7 and 1, so the punch starts from a
    // known size.
    button.SetLocalScale(1);
    button.SetActive(true);
    _okButtonSequence = Sequence(this).Then(tween::PunchScale(button, Vec3(kOkPunch), AnimationDuration));
    // The punch plays once and then hands the member over to the endless pulse, so killing
    // _okButtonSequence stops whichever of the two is current.
    _okButtonSequence.InRealTime().OnComplete(this, [this, &button] {
        _okButtonSequence = Sequence(this)
                                .Then(tween::Scale(button, kOkSmallest, AnimationDuration))
                                .Then(tween::Scale(button, 1, AnimationDuration));
        _okButtonSequence.Loop(Tween::kForever).InRealTime();
    });
}

// Also turns off the spotlight, but leaves the pressing hand alone; HidePressHand is for that.
void InGameTutorialManager::DisableMessage() {
    _okButtonSequence.Kill();
    for (Object* shown :
         {_spotLight.Get(), &_leftOk->GetObject(), &_rightOk->GetObject(), _leftMessage.Get(), _rightMessage.Get()}) {
        shown->SetActive(false);
    }
    _leftText->SetText("");
    _rightText->SetText("");
}

// Changes the scale only. The light keeps its centre, which after a tap is still the button.
void InGameTutorialManager::WidenSpotLight() const {
    _spotLight->SetLocalScale(kWideSpotLight);
}

// The hands

Vec3 InGameTutorialManager::MiddleOf(const ui::Button& button) {
    // Adds the middle of the bounds to the position, so the result is right for a button whose
    // pivot is not at its centre.
    const Vec2 middle = button.GetRect().Bounds().At(Vec2(0.5f));
    return button.GetObject().Position() + Vec3(middle, 0);
}

// Expects the spotlight to be on already, since it moves and narrows the light without activating
// it. The position is in world space.
void InGameTutorialManager::SetPressHand(const Vec3& position, bool isRight) {
    HidePressHand();
    const float forward = isRight ? 1 : -1;
    _press->SetLocalScale({forward, 1, 1});
    _press->SetPosition(position);
    // With isRight the hand moves towards +x, otherwise it is mirrored and moves towards -x. For a
    // local x of 300 it glides from 250 to 300, or from 350 to 300 when mirrored. At
    // _weaponPosition it stops one reach short, from 200 to 250.
    const Vec3 reach{forward * kPressReach, 0, 0};
    // A power's button is small, and the finger would hide its picture.
    const Vec3 end = _press->LocalPosition() - (position == _weaponPosition ? reach : Vec3());
    _pressHandSequence = Glide(*_press, RequiredChild(*_press, "Image").Require<ui::Image>(), end - reach, end);
    _press->SetActive(true);
    _spotLight->SetPosition(position);
    _spotLight->SetLocalScale(1);
}

void InGameTutorialManager::HidePressHand() {
    _pressHandSequence.Kill();
    _press->SetActive(false);
}

// The second turn undoes the first, so repeated loops do not drift. A kill in mid-turn leaves the
// hand tilted, and the caller has to straighten it.
Sequence InGameTutorialManager::FlickHand(float degrees) {
    Object& hand = _hand->GetObject();
    const Sequence flick = Sequence(this)
                               .Then(tween::RotateBy(hand, {0, 0, degrees}, AnimationDuration))
                               .Wait(AnimationDuration / 2)
                               .Then(tween::RotateBy(hand, {0, 0, -degrees}, AnimationDuration))
                               .Wait(AnimationDuration / 2);
    flick.Loop(Tween::kForever).InRealTime();
    return flick;
}

Sequence InGameTutorialManager::StrokeHand(float from, float to) {
    return Glide(_hand->GetObject(), *_hand, _handRest + kUp * from, _handRest + kUp * to);
}

// The picture fades in over the first half of the move and out over the second, so it is invisible
// when the loop jumps back to the start.
Sequence InGameTutorialManager::Glide(Object& mover, ui::Image& picture, const Vec3& from, const Vec3& to) {
    mover.SetLocalPosition(from);
    picture.colour.a = 0;
    const float half = AnimationDuration / 2;
    const Sequence glide = Sequence(this)
                               .Then(tween::MoveLocal(mover, to, AnimationDuration))
                               .With(tween::Fade(picture, 1, half))
                               .At(half, tween::Fade(picture, 0, half).WithEase(Ease::InQuad));
    glide.Loop(Tween::kForever).InRealTime();
    return glide;
}

// The HUD's buttons

void InGameTutorialManager::ButtonAnimation(TutorialButton button) {
    // Every value other than Power is treated as the emoji button.
    const bool isPower = button == TutorialButton::Power;
    ui::Button& target = isPower ? *_inGameUi->btnPower : *_inGameUi->btnEmoj;
    target.GetObject().SetActive(true);
    target.interactable = true;
    SetPressHand(MiddleOf(target), isPower);
    _parentSequence = Sequence(this)
                          .Then(tween::Tint(IconOf(target), kGlow, AnimationDuration))
                          .Then(tween::Tint(IconOf(target), kWhite, AnimationDuration));
    _parentSequence.Loop(Tween::kForever).InRealTime();
}

void InGameTutorialManager::StopButtonAnimation(ui::Button& button) const {
    // The button stays locked until ButtonAnimation is called for it again.
    button.interactable = false;
    _parentSequence.Kill();
    // Killing the loop can leave the icon partly tinted.
    IconOf(button).colour = kWhite;
}

} // namespace strivane
