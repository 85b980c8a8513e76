#pragma once

#include "platform/scene/component.h"

namespace strivane {

class AudioSource;
class DroneRocket;

/// A runner's drone. Once it is activated it chases the other runner, fires its rocket from above, and flies off.
class DroneScript : public Component {
public:
    Handle<Object> WhoIsFiring;
    float DroneLifetimeDuration = 20;
    Handle<AudioSource> audiosourceDron;
    /// The rocket plays it by itself when it is fired.
    Handle<AudioSource> audiosourceRocket;
    /// It is launched this high, and this far behind its runner.
    float StartingHeight = 5;
    float StartingDistance = 20;

    void OnLoaded() override;
    /// It must still be its runner's child.
    void OnEnabled() override;
    void OnFixedStep() override;
    void OnTriggerEnter(Collider& other) override;

    STRIVANE_FIELDS(DroneScript, DroneLifetimeDuration, audiosourceDron, audiosourceRocket, StartingHeight,
                    StartingDistance)

private:
    Task Hover();

    Handle<DroneRocket> _droneRocket;
    Handle<Object> _theTargetTransform;
    /// The share of the way to its goal that it would cover in a second.
    float _droneSpeed = 24;
    float _newRandomHeight = 0;
    bool _isFired = false;
};

/// The drone's rocket, which homes in on its target and ignores all else.
class DroneRocket : public Component {
public:
    Handle<Object> TargetPlayerGo;
    /// How high on the target it aims.
    float TargetCenter = 0;
    float RocketSpeed = 0;
    bool IsFired = false;

    void SetTargetReference(Object& targetGO);
    /// Leaves the drone.
    void Fire();

    void OnLoaded() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Handle<Object> FireTileParticle;
    Handle<Object> _explosionParticle;
    bool _isHit = false;
};

} // namespace strivane
