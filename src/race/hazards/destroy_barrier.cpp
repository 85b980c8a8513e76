/*
 * Scatters the pieces of a barrier, lets them come to rest and later puts them back. `OnStart`
 * records where each piece belongs, and the other methods work on that list. `IsDestroied` guards
 * both directions and also tells the waiting coroutine whether an early reset has made its work
 * needless.
 */
#include "race/hazards/destroy_barrier.h"

#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "race/hazards/trap_setting.h"

namespace strivane {
namespace {

constexpr float kTumbleSeconds = 2;
constexpr float kLieSeconds = 200;
constexpr float kResetSeconds = 1;

/// The pieces burst away from the runner, up and to the sides.
constexpr Vec3 kSlowestThrow{-2.5f, 2.5f, -7};
constexpr Vec3 kFastestThrow{2.5f, 6, -3.5f};
constexpr Vec3 kFastestSpin{7, 5, 7};

// Draws each axis on its own, so pieces differ in direction as well as in speed.
Vec3 Between(const Vec3& low, const Vec3& high) {
    return {Random::Between(low.x, high.x), Random::Between(low.y, high.y), Random::Between(low.z, high.z)};
}

} // namespace

void DestroyBarrier::OnStart() {
    for (const RigidBody* body : GetObject().GetAll<RigidBody>()) {
        Object& piece = body->GetObject();
        // `SetLoose` requires both parts on every recorded piece, so one without a collider is
        // left out.
        if (piece.Get<Collider>() != nullptr) {
            _objects.push_back({piece, piece.LocalPosition(), piece.Rotation()});
        }
    }
}

void DestroyBarrier::DestroyObjs() {
    if (std::exchange(IsDestroied, true)) {
        return;
    }
    if (auto* crash = GetObject().Get<AudioSource>()) {
        crash->Play();
    }
    // Gravity and solid colliders must be on before the launch, so that the pieces fall and
    // bounce.
    SetLoose(true);
    for (const TrapObj& piece : _objects) {
        const Vec3 velocity = Between(kSlowestThrow, kFastestThrow);
        piece.ObjTransform->Require<RigidBody>().Launch(velocity, Between(-kFastestSpin, kFastestSpin));
    }
    Run(RestingObjs(kLieSeconds));
}

Task DestroyBarrier::RestingObjs(float duration) {
    co_await Seconds(kTumbleSeconds);
    // Without gravity and as triggers again, the pieces no longer block a runner.
    SetLoose(false);
    if (!IsDestroied) {
        co_return;
    }
    co_await Seconds(duration);
    if (!IsDestroied) {
        co_return;
    }
    // Holds the pieces still for the last second. An untouched wreck is restored 2 + 200 + 1 = 203
    // seconds after the crash.
    SetKinematic(true);
    co_await Seconds(kResetSeconds);
    ResetObjs();
}

void DestroyBarrier::ResetObjs() {
    if (!std::exchange(IsDestroied, false)) {
        return;
    }
    SetKinematic(false);
    // Otherwise `TrapSetting` would ignore the runner who broke the barrier last.
    GetObject().Require<TrapSetting>().LastHit = nullptr;
    for (const TrapObj& piece : _objects) {
        piece.ObjTransform->SetLocalPosition(piece.ObjPos);
        piece.ObjTransform->SetRotation(piece.ObjRot);
    }
}

void DestroyBarrier::SetLoose(bool loose) const {
    for (const TrapObj& piece : _objects) {
        piece.ObjTransform->Require<RigidBody>().SetGravity(loose);
        piece.ObjTransform->Require<Collider>().SetTrigger(!loose);
    }
}

void DestroyBarrier::SetKinematic(bool kinematic) const {
    for (const TrapObj& piece : _objects) {
        piece.ObjTransform->Require<RigidBody>().SetKinematic(kinematic);
    }
}

} // namespace strivane
