/*
 * Lets a dropped bomb go off once, on the first runner other than its owner.
 */
#include "race/hazards/bomb_manager.h"

#include "platform/physics/collider.h"
#include "race/runner/player_control.h"

namespace strivane {

void BombManager::OnTriggerEnter(Collider& other) {
    PlayerControl* runner = PlayerControl::Of(other.GetObject());
    if (IsExploded || runner == nullptr || WhoAddedBomb == other.GetObject()) {
        return;
    }
    // Set before the shield test, so a protected runner uses the bomb up too; it then lies inert
    // until its lifetime ends.
    IsExploded = true;
    if (runner->IsShielded() || runner->IsProtected) {
        return;
    }
    runner->PlayerStepOnBombAffect();
    // Must come before `Destroy`, which would take a child explosion along with the bomb.
    SetOffExplosion(*ParticleSystemBump);
    audiosourceTrap->Play();
    GetObject().Destroy();
}

void SetOffExplosion(Object& explosion) {
    constexpr float kExplosionSeconds = 3;
    explosion.SetParent(nullptr);
    explosion.SetRotation(Quat());
    explosion.SetActive(true);
    explosion.Destroy(kExplosionSeconds);
}

} // namespace strivane
