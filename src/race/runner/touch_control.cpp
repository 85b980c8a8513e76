/*
 * Turns the drag of a finger into moves of the runner. Follow measures the drag and changes lane
 * at once on a sideways swipe; an upward or downward one only sets a flag, which PlayerMovement
 * then turns into a jump, slide or spin.
 */
#include "race/runner/touch_control.h"

#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/ui/screen.h"
#include "race/race_manager.h"
#include "race/runner/player_control.h"

namespace strivane {

void mobileControlTuch::OnStart() {
    _playerPc = GetObject().Require<PlayerControl>();
}

void mobileControlTuch::OnFrame() {
    // PlayerMovement uses the runner's character controller, so it waits until the references are
    // set.
    if (PlayerControl_Manager::IsUnderWay() && _playerPc->AllReferencesSet) {
        PlayerMovement();
    }
}

void mobileControlTuch::PlayerMovement() {
    const std::optional<Touch>& touch = Input::CurrentTouch();
    if (!touch || !ui::Screen::IsTouched()) {
        SwipeLeft = SwipeRight = SwipeUp = SwipeDown = false;
        SwipeDelta = {};
        if (touch) {
            Follow(*touch);
        }
    } else if (touch->phase == TouchPhase::Began) {
        // Or sliding off the button would continue the last tap on the road as a swipe.
        StartTuch = {};
    }

    // In the air only a downward swipe counts, and it spins.
    if (!_playerPc->CharacterControllerComp->IsGrounded()) {
        if (SwipeDown) {
            _playerPc->Spin();
        }
    } else if (SwipeUp) {
        _playerPc->Jump();
    } else if (SwipeDown) {
        _playerPc->Slide();
    }
}

void mobileControlTuch::Follow(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        StartTuch = touch.position;
    } else if (touch.phase != TouchPhase::Still && StartTuch != Vec2()) {
        SwipeDelta = touch.position - StartTuch;
    }
    if (PlayerControl_Manager::Instance->IsGameEnded || glm::length(SwipeDelta) <= DeadZoneMini) {
        return;
    }
    // The longer axis wins, and a tie counts as vertical. A drag of (60, -20) is about 63 long,
    // over the default 50, and goes right.
    if (std::abs(SwipeDelta.x) > std::abs(SwipeDelta.y)) {
        (SwipeDelta.x < 0 ? SwipeLeft : SwipeRight) = true;
        // Lanes count up toward the left.
        _playerPc->ChangeLine(SwipeLeft ? +1 : -1);
    } else {
        (SwipeDelta.y < 0 ? SwipeDown : SwipeUp) = true;
    }
    SwipeDelta = {};
    // Until a new touch begins, the rest of this drag is ignored.
    StartTuch = {};
}

} // namespace strivane
