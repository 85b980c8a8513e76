/*
 * Drives a sent shadow each fixed step and settles what its trigger meets. A runner is told of the
 * hit here, an obstacle goes through Strike, and one shared flag makes every later contact do
 * nothing.
 */
#include "race/powers/shadow_script.h"

#include "platform/physics/collider.h"
#include "race/hazards/destroy_barrier.h"
#include "race/hazards/trap_setting.h"
#include "race/runner/player_control.h"

#include <glm/gtc/quaternion.hpp>

namespace strivane {

void ShadowScript::OnFixedStep() {
    Object& shadow = GetObject();
    shadow.SetPosition(shadow.Position() - shadow.Rotation() * kForward * (Speed * Clock::kFixedStep));
}

void ShadowScript::OnTriggerEnter(Collider& other) {
    const Object& met = other.GetObject();
    if (_isHit || ShadowSender.Get() == &met) {
        return;
    }
    if (PlayerControl* runner = PlayerControl::Of(met)) {
        // Set before anything else happens, because the object can outlive the hit and touch more
        // colliders. A runner that is neither invisible nor hitting leaves it in the scene, so the
        // lifetime set on enabling still applies.
        _isHit = true;
        runner->ShadowHitAttack();
        if (runner->IsInvisible || runner->IsHitting) {
            GetObject().Destroy();
        }
    } else if (met.Tag() == TrapSetting::kTag) {
        _isHit = true;
        Strike(met);
    }
}

void ShadowScript::Strike(const Object& obstacle) const {
    constexpr float kBurstThroughSeconds = 0.3f;
    const auto* trap = obstacle.Get<TrapSetting>();
    if (trap != nullptr && trap->TrapType == TrapSetting::TrapTypeEnum::Destroyable) {
        obstacle.Require<DestroyBarrier>().DestroyObjs();
        // The spent shadow keeps moving during this delay, so it is seen to pass through the
        // broken obstacle.
        GetObject().Destroy(kBurstThroughSeconds);
    } else {
        GetObject().Destroy();
    }
}

} // namespace strivane
