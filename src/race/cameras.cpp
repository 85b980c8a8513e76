/*
 * Moves two kinds of follower camera. The first waits for the local runner, then makes up a fixed
 * share of the remaining way in each fixed step. The second follows two objects each frame with a
 * damped spring, whose velocity it keeps between frames.
 */
#include "race/cameras.h"

#include "core/game_manager.h"
#include "platform/physics/collider.h"
#include "race/race_manager.h"

#include <cmath>

namespace strivane {

void camera_monotring::OnCreated() {
    Instance = this;
    Run(SetUp());
}

Task camera_monotring::SetUp() {
    // The runner may not exist yet when the camera is created. Until _lookAt is set, OnFixedStep
    // does nothing.
    co_await Until([] { return GameManager::instance->PlayerGO; });
    _lookAt = GameManager::instance->PlayerGO;
    _playerCenterY = _lookAt->Require<CharacterController>().Height() / 2;
    CameraStartingPos.x = 0;
    GetObject().SetPosition(_lookAt->Position() + CameraStartingPos);
    GetObject().SetRotation(FacingRunner());
}

Quat camera_monotring::FacingRunner() const {
    return LookRotation(_lookAt->Position() + kUp * _playerCenterY - GetObject().Position());
}

void camera_monotring::OnFixedStep() {
    if (!_lookAt) {
        return;
    }
    Object& camera = GetObject();
    // At a share of 0.1 a gap of 10 units shrinks to 9, then 8.1; at 0.001 it loses only 0.01 in
    // the first step.
    const float share = PlayerControl_Manager::IsUnderWay() ? InGameSmoothness : BeforeRunSmoothness;
    // Taken before the move, so the camera turns by its old position.
    const Quat facing = FacingRunner();
    camera.SetPosition(Lerp(camera.Position(), _lookAt->Position() + CameraOffset, share));
    camera.SetRotation(Slerp(camera.Rotation(), facing, share));
}

void CameraControler::OnFrame() {
    if (!target || !centercam) {
        return;
    }
    // A critically damped spring, solved exactly over the frame.
    const Vec3 goal{centercam->Position().x, target->Position().y - posY, centercam->Position().z};
    const Vec3 offset = GetObject().Position() - goal;
    // The floor guards the division when smoothTime is 0. The default of 0.3 gives about 6.7 per
    // second.
    const float stiffness = 2 / std::max(smoothTime, Clock::kFixedStep);
    const float decay = std::exp(-stiffness * Clock::Delta());
    const Vec3 drift = (velocity + offset * stiffness) * Clock::Delta();
    // The new velocity and position both use the old offset and velocity, through drift. A frame
    // of no length leaves both unchanged.
    velocity = (velocity - drift * stiffness) * decay;
    GetObject().SetPosition(goal + (offset + drift) * decay);
}

} // namespace strivane
