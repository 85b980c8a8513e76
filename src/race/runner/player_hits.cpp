/*
 * Turns what strikes a runner into a timed loss of control. An entry point checks the state and
 * passes the hit through Act to its receiver, which starts a task; the task sets speed and
 * animation, waits, and gives control back. IsHitting ties the hits together: while it is set,
 * their entry points refuse another. The speeds set here take effect in UpdateSpeed, at the next
 * fixed step.
 */
#include "platform/physics/collider.h"
#include "race/hazards/destroy_barrier.h"
#include "race/road_manager.h"
#include "race/runner/remote_calls.h"

namespace strivane {
namespace {

using Enums::AnimationBool;
using Enums::AnimationFloat;
using Enums::AnimationTrigger;

/// A stretch of a stumble: the share of the top speed, for a share of the hit's duration.
struct Stagger {
    float speed;
    float length;
};
// The lengths add up to 1, and the last stretch gets kGettingUpSeconds on top. At a top speed of
// 6.5, a hit of 2 seconds aims at 3.25 for 0.34 s and at 1.625 for 0.52 s, then stands for 1.14 +
// 0.3 s.
constexpr Stagger kStumble[] = {{0.5f, 0.17f}, {0.25f, 0.26f}, {0, 0.57f}};
constexpr float kGettingUpSeconds = 0.3f;

/// Shares of a car hit's duration.
constexpr float kThrownShare = 0.6f;
constexpr float kLyingShare = 0.25f;
constexpr float kDazedShare = 0.1f;

constexpr float kBigCarPush = 0.3f;
constexpr float kBigCarThrownSeconds = 1;
constexpr float kBigCarGraceSeconds = 1;

} // namespace

// A negative speed drives the runner backward, and 0 stops it at once. IsHitting blocks sideways
// motion and further hits; IsChangingSpeed makes UpdateSpeed follow NewSpeed instead of the top
// speed.
void PlayerControl::BeginHit(float speed) {
    IsHitting = true;
    IsChangingSpeed = true;
    NewSpeed = speed;
}

void PlayerControl::EndHit() {
    IsHitting = false;
    IsChangingSpeed = false;
}

void PlayerControl::PlayerTrapHitAffect(bool changeSpeedToZero, float hittingDuration, int trapID, int patternID) {
    // A stopping hit is also refused while the runner is more than a lane off its own; a stumble
    // is not.
    if (!ControlIsFreezed && !IsShielded() && !IsHitting && !IsProtected && !(changeSpeedToZero && IsChangingLine)) {
        Act(runner_calls::kHit, &PlayerControl::RPC_Hit, changeSpeedToZero, hittingDuration, trapID, patternID);
    }
}

void PlayerControl::RPC_Hit(bool changeSpeedToZero, float hittingDuration, int trapID, int patternID) {
    if (DestroyBarrier* barrier = RoadManager::Instance->FindBarrier(patternID, trapID)) {
        barrier->DestroyObjs();
    }
    // The barrier breaks in any case, but a runner that slides or spins goes through it without
    // tripping.
    if (!IsSliding && !IsSpinning) {
        Run(Tripping(changeSpeedToZero, hittingDuration));
    }
}

Task PlayerControl::Tripping(bool stops, float seconds) {
    Unjump();
    // In a stumble this 0 has no effect, because the loop replaces it before the first wait.
    BeginHit(0);
    Animate(AnimationFloat::HitWallBlend, stops ? GetRandomBlend() : 0);
    Animate(AnimationBool::IsHitting, true);
    Play(Sound::Hit);
    if (stops) {
        co_await Seconds(seconds);
    } else {
        for (const Stagger& stagger : kStumble) {
            NewSpeed = stagger.speed * PlayerTopSpeed;
            co_await Seconds(stagger.length * seconds + (stagger.speed == 0 ? kGettingUpSeconds : 0));
        }
    }
    EndHit();
    Animate(AnimationBool::IsHitting, false);
}

void PlayerControl::UndestroyableHitAffect(float pushForce, float hittingDuration) {
    if (!ControlIsFreezed && !IsHitting && !IsChangingLine) {
        Act(runner_calls::kKnockBack, &PlayerControl::RPC_UndestroyableAffect, pushForce, hittingDuration);
    }
}

void PlayerControl::RPC_UndestroyableAffect(float pushForce, float hittingDuration) {
    Run(KnockedBack(pushForce, hittingDuration));
}

Task PlayerControl::KnockedBack(float pushForce, float seconds) {
    // With a pushForce of 0.5, a runner at 6.5 aims at -3.25 and eases toward it.
    BeginHit(-PlayerSpeed * pushForce);
    Animate(AnimationFloat::HitWallBlend, GetRandomBlend());
    Animate(AnimationBool::IsHitting, true);
    Play(Sound::Hit);
    co_await Seconds(seconds);
    EndHit();
    Animate(AnimationBool::IsHitting, false);
}

void PlayerControl::CarHitAffect(float pushForce, float hittingDuration) {
    // A jump still rising is knocked back instead, which lets the jump go on; HitByCar would cut
    // it short. On the way down IsJumping is already false, and the full car hit applies.
    if (IsJumping) {
        UndestroyableHitAffect(pushForce, hittingDuration);
    } else if (!ControlIsFreezed && !IsHitting && !IsChangingLine) {
        Act(runner_calls::kCarHit, &PlayerControl::RPC_CarHitAffect, pushForce, hittingDuration);
    }
}

void PlayerControl::RPC_CarHitAffect(float pushForce, float hittingDuration) {
    Run(HitByCar(pushForce, hittingDuration));
}

Task PlayerControl::HitByCar(float pushForce, float seconds) {
    Unjump();
    BeginHit(-PlayerSpeed * pushForce);
    Animate(AnimationBool::IsHitByDrone, true);
    Animate(AnimationTrigger::HitByDrone);
    Play(Sound::Hit);
    co_await Seconds(kThrownShare * seconds);
    NewSpeed = 0;
    co_await Seconds(kLyingShare * seconds);
    Animate(AnimationBool::IsHitByDrone, false);
    // EndHit would clear both flags at once. Here the runner picks up speed again during the last
    // share, while IsHitting still holds off steering and new hits.
    IsChangingSpeed = false;
    co_await Seconds(kDazedShare * seconds);
    IsHitting = false;
}

void PlayerControl::BigCarAffect(float hittingDuration) {
    if (!ControlIsFreezed && !IsHitting && !IsChangingLine) {
        Act(runner_calls::kBigCarHit, &PlayerControl::RPC_BigCarHitAffect, hittingDuration);
    }
}

void PlayerControl::RPC_BigCarHitAffect(float hittingDuration) {
    Run(HitByBigCar(hittingDuration));
}

Task PlayerControl::HitByBigCar(float seconds) {
    BeginHit(-kBigCarPush * PlayerSpeed);
    Animate(AnimationTrigger::HitByCar);
    Animate(AnimationBool::IsCarHit, true);
    Play(Sound::Hit);
    // The throw has a fixed length and the duration counts from its end: 2 seconds mean 3 without
    // control, then 1 of grace.
    co_await Seconds(kBigCarThrownSeconds);
    NewSpeed = 0;
    co_await Seconds(seconds);
    Animate(AnimationBool::IsCarHit, false);
    EndHit();
    IsProtected = true;
    co_await Seconds(kBigCarGraceSeconds);
    IsProtected = false;
}

void PlayerControl::PlayerStepOnBombAffect() {
    if (!ControlIsFreezed && !IsHitting) {
        Act(runner_calls::kStepOnBomb, &PlayerControl::RPC_StepOnBomb);
    }
}

void PlayerControl::RPC_StepOnBomb() {
    Run(KnockedDown(AnimationTrigger::StepOnBomb, AnimationBool::IsSteppingOnBomb, SteppingOnBombDuration));
}

void PlayerControl::DroneHitAttack() {
    if (!ControlIsFreezed && !IsHitting) {
        Act(runner_calls::kDroneHit, &PlayerControl::RPC_DroneHitAttack);
    }
}

void PlayerControl::RPC_DroneHitAttack() {
    // The shield is tested on receipt, so a copy goes by its own ShieldObject at that moment.
    if (!IsShielded()) {
        Run(KnockedDown(AnimationTrigger::HitByDrone, AnimationBool::IsHitByDrone, HittingByDroneDuration));
    }
}

void PlayerControl::ShadowHitAttack() {
    if (!ControlIsFreezed && !IsInvisible && !IsHitting) {
        Act(runner_calls::kShadowHit, &PlayerControl::RPC_ShadowHitAttack);
    }
}

void PlayerControl::RPC_ShadowHitAttack() {
    if (!IsShielded()) {
        Run(KnockedDown(AnimationTrigger::HitByShadow, AnimationBool::IsHittingByShadow, HitByShadowDuration));
    }
}

// Shared by the bomb, the drone and the shadow. The runner stops at once but still drops if it was
// in the air, as BeginHit leaves the vertical speed alone.
Task PlayerControl::KnockedDown(AnimationTrigger fall, AnimationBool lying, float seconds) {
    Unjump();
    BeginHit(0);
    Animate(fall);
    Animate(lying, true);
    co_await Seconds(seconds);
    EndHit();
    Animate(lying, false);
}

void PlayerControl::ProtectPlayer(float shieldDuration) {
    if (!ControlIsFreezed && !IsProtected) {
        Act(runner_calls::kProtect, &PlayerControl::RPC_ProtectPlayer, shieldDuration);
    }
}

void PlayerControl::RPC_ProtectPlayer(float shieldDuration) {
    Run(Protecting(shieldDuration));
}

Task PlayerControl::Protecting(float seconds) {
    IsProtected = true;
    _playerTrigger->GetObject().SetActive(false);
    // The flag and the trigger come back together, once Shielding has finished.
    co_await Shielding(seconds);
    IsProtected = false;
    _playerTrigger->GetObject().SetActive(true);
}

} // namespace strivane
