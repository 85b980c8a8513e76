#pragma once

#include "platform/scene/component.h"

namespace strivane {

class PlayerControl;
struct Touch;

/// Turns swipes into the moves of the runner on its object, while the race runs. One touch makes at most one swipe.
class mobileControlTuch : public Component {
public:
    /// The swipe of this frame, whether or not the runner took it.
    bool SwipeLeft = false;
    bool SwipeRight = false;
    bool SwipeUp = false;
    bool SwipeDown = false;
    /// In pixels. StartTuch is zero while no touch is being followed.
    Vec2 SwipeDelta;
    Vec2 StartTuch;
    /// A drag must be longer than this.
    float DeadZoneMini = 50;

    void PlayerMovement();

    void OnStart() override;
    void OnFrame() override;

    STRIVANE_FIELDS(mobileControlTuch, DeadZoneMini)

private:
    void Follow(const Touch& touch);

    Handle<PlayerControl> _playerPc;
};

} // namespace strivane
