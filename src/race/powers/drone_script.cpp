/*
 * Sends a drone after the other runner and homes its rocket in on them. Enabling the drone picks
 * the target, sets both speeds and starts the changing hover height. Fixed steps then move the
 * drone until its trigger meets the target, which fires the rocket once. From there the two part:
 * the rocket steers itself frame by frame until it hits, while the drone flies off and is
 * destroyed when its lifetime ends.
 */
#include "race/powers/drone_script.h"

#include "core/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/physics/collider.h"
#include "race/hazards/bomb_manager.h"
#include "race/required_parts.h"
#include "race/runner/player_control.h"

#include <cmath>

namespace strivane {
namespace {

constexpr float kHoverRange = 1;
constexpr float kShortestHover = 0.5f;
constexpr float kLongestHover = 1.5f;

/// Turns the vector toward the other about the origin, while its length changes evenly.
Vec3 SlerpVectors(const Vec3& from, const Vec3& to, float share) {
    // Taken from both the cross and the dot product, the angle runs from 0 to pi and does not
    // depend on the vectors' lengths.
    const float angle = std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to));
    const float sine = std::sin(angle);
    // For parallel, opposite or zero vectors the sine is about 0 and cannot be divided by, so
    // these are blended in a straight line.
    if (sine < 1e-6f) {
        return Lerp(from, to, share);
    }
    // At a right angle and a share of 0.5 both weights are 0.707 and the sine is 1, so the
    // direction lies at 45 degrees. Lengths of 10 and 20 then give 15.
    const Vec3 direction =
        (glm::normalize(from) * std::sin((1 - share) * angle) + glm::normalize(to) * std::sin(share * angle)) / sine;
    return direction * Lerp(glm::length(from), glm::length(to), share);
}

} // namespace

void DroneScript::OnLoaded() {
    _droneRocket = RequiredComponent<DroneRocket>(RequiredChild(GetObject(), "Body/Rocket"), "DroneRocket");
    RequiredComponent<Animator>(GetObject(), "Animator");
}

void DroneScript::OnEnabled() {
    const GameManager& game = *GameManager::instance;
    WhoIsFiring = GetObject().Root();
    _theTargetTransform = WhoIsFiring == game.PlayerGO ? game.OpponentGO : game.PlayerGO;
    // Without a target the drone still appears and is destroyed on time, but OnFixedStep leaves it
    // where it is.
    if (_theTargetTransform) {
        // Both speeds follow the local runner's top speed, whoever launched the drone: 12 gives 24
        // for the drone and 48 for the rocket.
        _droneSpeed = 2 * game.PlayerGO->Require<PlayerControl>().PlayerTopSpeed;
        _droneRocket->RocketSpeed = 2 * _droneSpeed;
        _droneRocket->SetTargetReference(*_theTargetTransform);
        // SetTargetReference has just stored the full height, so this must follow it. A height of
        // 1.8 makes the rocket aim at 0.9.
        _droneRocket->TargetCenter /= 2;
    }
    GetObject().Require<Animator>().Play("DronCrate");
    audiosourceDron->Play();
    Run(Hover());
    GetObject().Destroy(DroneLifetimeDuration);
}

Task DroneScript::Hover() {
    for (;;) {
        // With a StartingHeight of 5 the drone drifts between 4 and 6.
        _newRandomHeight = Random::Between(StartingHeight - kHoverRange, StartingHeight + kHoverRange);
        co_await Seconds(Random::Between(kShortestHover, kLongestHover));
    }
}

void DroneScript::OnFixedStep() {
    if (!_theTargetTransform) {
        return;
    }
    const Vec3 position = GetObject().Position();
    Vec3 goal = _isFired ? position - kForward : _theTargetTransform->Position();
    goal.y = _newRandomHeight;
    // At a speed of 24, a step of 0.02 s would cover 0.48 of the way. The clamp keeps a high speed
    // from carrying the drone past its goal.
    GetObject().SetPosition(SlerpVectors(position, goal, Clamp01(_droneSpeed * Clock::kFixedStep)));
}

void DroneScript::OnTriggerEnter(Collider& other) {
    // The target is compared first, so touching anything else does not use up the single shot.
    if (_theTargetTransform == other.GetObject() && !std::exchange(_isFired, true)) {
        _droneRocket->Fire();
    }
}

void DroneRocket::OnLoaded() {
    FireTileParticle = RequiredChild(GetObject(), "Flames");
    _explosionParticle = RequiredChild(GetObject(), "ExplosionEffect");
}

void DroneRocket::SetTargetReference(Object& targetGO) {
    TargetPlayerGo = targetGO;
    TargetCenter = targetGO.Require<CharacterController>().Height();
}

void DroneRocket::Fire() {
    Object& rocket = GetObject();
    // From the drone itself: the joint that it hangs on is posed only when a frame is drawn.
    const Vec3 muzzle = rocket.Root().Position() + rocket.LocalPosition();
    // The muzzle is worked out before this, since a detached rocket is its own root. Detached, it
    // also no longer goes when the drone is destroyed.
    rocket.SetParent(nullptr, Keep::LocalPlacement);
    rocket.SetPosition(muzzle);
    rocket.SkipInterpolation();
    IsFired = true;
    FireTileParticle->SetActive(true);
    rocket.SetActive(true);
}

void DroneRocket::OnFrame() {
    if (!IsFired || !TargetPlayerGo) {
        return;
    }
    const Vec3 position = GetObject().Position();
    const Vec3 aim = TargetPlayerGo->Position() + kUp * TargetCenter;
    GetObject().SetRotation(LookRotation(aim - position));
    // By time, so that it lands when it does on every phone, whatever the frame rate.
    GetObject().SetPosition(MoveTowards(position, aim, RocketSpeed * Clock::Delta()));
}

void DroneRocket::OnTriggerEnter(Collider& other) {
    // As with the drone, only the target can set the flag, and a second touch does not count as
    // another hit.
    if (TargetPlayerGo != other.GetObject() || std::exchange(_isHit, true)) {
        return;
    }
    TargetPlayerGo->Require<PlayerControl>().DroneHitAttack();
    FireTileParticle->SetActive(false);
    // The explosion is a child of the rocket, so it is set off before the rocket is switched off
    // and destroyed.
    SetOffExplosion(*_explosionParticle);
    GetObject().SetActive(false);
    GetObject().Destroy();
}

} // namespace strivane
