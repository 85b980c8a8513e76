/*
 * Turns the player's passage through a box into a step of the tutorial, and animates the markers
 * that stand at the swipe boxes. Each trigger finds its director among its parents, then adds a
 * marker or registers the finish line, and later calls the director when the player enters.
 */
#include "tutorials/tutorial_trigger.h"

#include "platform/base/random.h"
#include "platform/physics/collider.h"
#include "platform/render/model_renderer.h"
#include "platform/scene/world.h"
#include "race/required_parts.h"

#include <cmath>

namespace strivane {
namespace {

using Step = InGameTutorialManager::TutorialSteps;

constexpr const char* kMarkerTemplate = "Prefab/tutorial object";
constexpr Vec3 kMarkerOffset{0, 0.1f, 0.74f};
constexpr float kMarkerDegreesPerSpeed = 20;
constexpr float kMiddleAlpha = 0.5f;

} // namespace

void TutorialTrigger::OnLoaded() {
    _director = GetObject().GetInParents<InGameTutorialManager>();
    if (!_director) {
        throw DataError(GetObject().Path() + " is on no tutorial course");
    }
}

void TutorialTrigger::OnCreated() {
    Object& box = GetObject();
    // Relies on the enum keeping the four swipes together, with SwipeRight first and SwipeDown
    // last.
    if (TriggerType >= Step::SwipeRight && TriggerType <= Step::SwipeDown) {
        World::Instantiate(kMarkerTemplate,
                           {.parent = &box, .position = box.Position() + kMarkerOffset, .rotation = Quat()});
    } else if (TriggerType == Step::YouWon) {
        _director->TriggerSetFinishLine(box);
    }
}

void TutorialTrigger::OnTriggerEnter(Collider& other) {
    // The runner is tested first, so another racer passing through does not use up the step.
    // Comparing roots lets any collider of the player's runner count.
    if (_director->Player == other.GetObject().Root() && !std::exchange(_isTriggered, true)) {
        RunStep();
    }
}

void TutorialTrigger::RunStep() {
    InGameTutorialManager& director = *_director;
    switch (TriggerType) {
    case Step::Welcome:
        return director.ShowMessage(InGameTutorialManager::Welcome, true);
    case Step::KeepRunning:
        return director.ShowMessage(InGameTutorialManager::KeepRunning, true);
    case Step::SwipeRight:
        return TeachSwipe(director.DoSwipeRight(), InGameTutorialManager::SwipeRight);
    case Step::SwipeLeft:
        return TeachSwipe(director.DoSwipeLeft(), InGameTutorialManager::SwipeLeft);
    case Step::SwipeUp:
        return TeachSwipe(director.DoSwipeUp(), InGameTutorialManager::SwipeUp);
    case Step::SwipeDown:
        return TeachSwipe(director.DoSwipeDown(), InGameTutorialManager::SwipeDown);
    case Step::Drone:
        return director.DoDrone();
    case Step::Speed:
        return director.DoSpeed();
    case Step::Shield:
        return director.DoShield();
    case Step::Feelings:
        // The hand has to be up before the message, or ShowMessage would centre and widen the
        // light.
        director.DoFeelings();
        return director.ShowMessage(InGameTutorialManager::Feelings, false, true);
    case Step::CreateAI:
        return director.ActivateAI();
    case Step::AIShootDrone:
        return director.DoAIShoot();
    case Step::AIFeelings:
        return director.DOAIFeelings();
    // The finish line was handed over in OnCreated, so entering it needs nothing here.
    case Step::YouWon:
    case Step::NotSet:
        return;
    }
}

void TutorialTrigger::TeachSwipe(Task swipe, std::string_view text) {
    // Without an OK button the bubble does not pause the game; the swipe's task does that.
    _director->ShowMessage(text, false);
    Run(std::move(swipe));
}

void TutorialObjectAnimator::OnLoaded() {
    _up = RequiredComponent<ModelRenderer>(RequiredChild(GetObject(), "up"), "ModelRenderer");
    _down = RequiredChild(GetObject(), "down");
}

void TutorialObjectAnimator::OnFrame() {
    // At the default Speed of 0.02 this is 0.4 degrees a frame, or 900 frames for a full turn.
    _angle = std::fmod(_angle + Speed * kMarkerDegreesPerSpeed, 360.0f);
    _up->GetObject().SetRotation(FromEuler({0, _angle, 0}));
    _down->SetRotation(FromEuler({0, -_angle, 0}));
    Flicker();
}

void TutorialObjectAnimator::Flicker() {
    _alpha += _isRising ? Speed : -Speed;
    // On reaching the bound the alpha turns round and draws a new one in the other half of the
    // range. From the initial zeros the first frame gives -0.02, which is past the bound of 0, so
    // the alpha starts to rise towards a value between 0.5 and 1.
    if (_isRising ? _alpha >= _bound : _alpha <= _bound) {
        _isRising = !_isRising;
        _bound = _isRising ? Random::Between(kMiddleAlpha, 1) : Random::Between(0, kMiddleAlpha);
    }
    // A step can overshoot the range slightly, as that -0.02 does.
    _up->opacity = Clamp01(_alpha);
}

} // namespace strivane
