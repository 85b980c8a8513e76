#pragma once

#include "platform/scene/component.h"

namespace strivane {

/// The race's camera: it trails the local runner and looks at its middle. It hardly moves before the start.
class camera_monotring : public Component {
public:
    static inline Handle<camera_monotring> Instance;

    /// From the runner, while racing and at first.
    Vec3 CameraOffset{0, 2, 3};
    Vec3 CameraStartingPos;
    /// The share of the way that it makes up in a fixed step.
    float InGameSmoothness = 0.1f;
    float BeforeRunSmoothness = 0.001f;

    void OnCreated() override;
    void OnFixedStep() override;

    STRIVANE_FIELDS(camera_monotring, CameraOffset, CameraStartingPos, InGameSmoothness, BeforeRunSmoothness)

private:
    Task SetUp();
    Quat FacingRunner() const;

    Handle<Object> _lookAt;
    float _playerCenterY = 0;
};

/// A plainer follower, which eases toward the x and z of one object and the height of another.
class CameraControler : public Component {
public:
    static inline Handle<CameraControler> instance;

    Handle<Object> target;
    Handle<Object> centercam;
    /// About how many seconds it trails.
    float smoothTime = 0.3f;
    /// How far below the target it stays.
    float posY = 0;
    Vec3 velocity;

    void OnCreated() override { instance = this; }
    void OnFrame() override;

    STRIVANE_FIELDS(CameraControler, target, centercam, smoothTime, posY)
};

} // namespace strivane
