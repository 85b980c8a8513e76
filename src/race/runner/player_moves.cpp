/*
 * Carries out the steering: lane changes, jumps, slides and spins. An entry point tests whether
 * the move is allowed now, and Act hands it to a receiver. A lane change sets a new target x and a
 * jump a vertical speed, and the body follows in OnFixedStep. Slides and spins shrink the
 * colliders for their duration, then restore them.
 */
#include "core/logger.h"
#include "platform/physics/collider.h"
#include "platform/scene/tween.h"
#include "race/runner/remote_calls.h"

namespace strivane {
namespace {

using Enums::AnimationBool;

/// A slide this slow, as a share of the top speed, cannot be steered.
constexpr float kStalledSlide = 0.25f;

/// How far the figure runs ahead of the body at a lane change, and the seconds out and back.
constexpr float kSideStep = 0.1f;
constexpr float kSideStepSeconds = 0.05f;
constexpr float kCatchUpSeconds = 0.2f;

} // namespace

void PlayerControl::ChangeLine(int direction) {
    if (MayMove() && !(IsSliding && PlayerSpeed <= kStalledSlide * PlayerTopSpeed)) {
        Act(runner_calls::kChangeLine, &PlayerControl::RPC_ChangeLine, direction);
    }
}

void PlayerControl::RPC_ChangeLine(int direction) {
    // Counts from the lane aimed at, not from where the body is, so two quick swipes from lane 0
    // lead to lane 2.
    const int lane = ActualLine + direction;
    if (lane < 0 || lane >= kLanes) {
        KovatrimCore::Logger::LogWarning("can't change line");
        return;
    }
    ActualLine = lane;
    PlayerPosLine = StartPosition(lane).x;
    if (PV->IsMine()) {
        SideStep(direction);
    }
}

void PlayerControl::SideStep(int direction) const {
    Object& figure = IsInvisible ? *_playerInvisible : *_theModel;
    // An earlier side step is dropped first, so that two sequences do not move the figure at once.
    // The new one ends at the local origin, wherever the old one stopped.
    tween::KillAll(figure);
    Sequence(figure)
        .Then(tween::MoveLocal(figure, kRight * (direction > 0 ? kSideStep : -kSideStep), kSideStepSeconds))
        .Then(tween::MoveLocal(figure, Vec3(), kCatchUpSeconds).WithEase(Ease::Linear));
}

void PlayerControl::Jump() {
    if (MayMove() && !IsJumping && !IsSliding && PlayerSpeed > 0) {
        Act(runner_calls::kJump, &PlayerControl::RPC_Jump);
    }
}

Task PlayerControl::Jumping() {
    // A jump holds the top speed, unless something stronger has set the speed.
    const auto setsSpeed = [this] { return !_isUsingTurboSpeed && !IsHitting; };
    IsJumping = true;
    if (setsSpeed()) {
        IsChangingSpeed = true;
        NewSpeed = PlayerTopSpeed;
    }
    Animate(Enums::AnimationFloat::JumpingBlend, GetRandomBlend());
    Animate(AnimationBool::IsJumping, true);
    Play(Sound::Jump);
    VerticalVelocity = JumpHeight;

    co_await Seconds(JumpingDuration);
    // Cuts the rise off: after half a second gravity has left about 2 of the 8, and the runner now
    // goes down at 8.
    VerticalVelocity = -JumpHeight;
    // Asked again, because a hit or the turbo may have begun during the rise, and clearing the
    // flag would take its speed away.
    if (setsSpeed()) {
        IsChangingSpeed = false;
    }
    IsJumping = false;
    Animate(AnimationBool::IsJumping, false);
}

void PlayerControl::Unjump() {
    // Reads and clears the flag in one step, so a runner that is not rising keeps its vertical
    // speed.
    if (std::exchange(IsJumping, false)) {
        VerticalVelocity = -JumpHeight;
        Animate(AnimationBool::IsJumping, false);
    }
}

void PlayerControl::Slide() {
    if (MayMove() && !IsSliding && PlayerSpeed > 0) {
        Act(runner_calls::kSlide, &PlayerControl::RPC_Slide);
    }
}

Task PlayerControl::Sliding() {
    IsSliding = true;
    Animate(AnimationBool::IsSliding, true);
    _audioSource->PlayOneShot(SlideSound);
    ResizeColliders();
    co_await Seconds(SlidingDuration);
    IsSliding = false;
    Animate(AnimationBool::IsSliding, false);
    ReturnColliders();
}

void PlayerControl::Spin() {
    if (MayMove() && !IsSpinning) {
        Act(runner_calls::kSpin, &PlayerControl::RPC_Spin);
    }
}

Task PlayerControl::Spinning() {
    IsSpinning = true;
    IsJumping = false;
    IsSliding = false;
    ResizeColliders();
    Animate(AnimationBool::IsSpinning, true);
    co_await Seconds(SpinningDuration);
    ReturnColliders();
    IsSpinning = false;
    Animate(AnimationBool::IsSpinning, false);
}

// The centre is at half the height, so both shapes reach from 0 to about 0.652 and shrink from the
// top. The values come from the originals, so a second call changes nothing.
void PlayerControl::ResizeColliders() {
    _playerTrigger->SetSize({_triggerOriginalSize.x, _slideResize, _triggerOriginalSize.z});
    _playerTrigger->SetCenter({_triggerOriginalCenter.x, _slideResize / 2, _triggerOriginalCenter.z});
    CharacterControllerComp->SetCenter({_CC_OriginalCenter.x, _slideResize / 2, _CC_OriginalCenter.z});
    CharacterControllerComp->SetHeight(_slideResize);
}

void PlayerControl::ReturnColliders() {
    _playerTrigger->SetSize(_triggerOriginalSize);
    _playerTrigger->SetCenter(_triggerOriginalCenter);
    CharacterControllerComp->SetCenter(_CC_OriginalCenter);
    CharacterControllerComp->SetHeight(_CC_OriginalHeight);
}

} // namespace strivane
