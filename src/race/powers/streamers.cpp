/*
 * Two components that each register a Write and Read pair with the object's NetworkView when
 * loaded. Position is corrected gradually over fixed steps, while the animator state is applied as
 * it arrives.
 */
#include "race/powers/streamers.h"

#include "platform/animation/animator.h"
#include "platform/services/network_view.h"
#include "race/required_parts.h"

namespace strivane {

void PositionStreamer::OnLoaded() {
    RequiredComponent<NetworkView>(GetObject(), "NetworkView")
        .Observe(this, &PositionStreamer::Write, &PositionStreamer::Read);
}

void PositionStreamer::Read(Vec3 position) {
    if (IsLive()) {
        // Replaces the old remainder instead of adding to it, since the new difference already
        // includes whatever was not yet made up.
        _error = position - GetObject().Position();
    }
}

void PositionStreamer::OnFixedStep() {
    constexpr float kShareOfAStep = 0.1f;
    const Vec3 nudge = _error * kShareOfAStep;
    // An error of 10 moves the copy by 1, then 0.9, then 0.81; after ten steps about 3.5 is left.
    _error -= nudge;
    GetObject().SetPosition(GetObject().Position() + nudge);
}

void AnimationStreamer::OnLoaded() {
    // Called only for its check: a template without an Animator fails at load, not in Write or
    // Read.
    RequiredComponent<Animator>(GetObject(), "Animator");
    RequiredComponent<NetworkView>(GetObject(), "NetworkView")
        .Observe(this, &AnimationStreamer::Write, &AnimationStreamer::Read);
}

std::tuple<std::string> AnimationStreamer::Write() const {
    return {GetObject().Require<Animator>().StateName()};
}

void AnimationStreamer::Read(std::string state) {
    constexpr float kFadeSeconds = 0.15f;
    auto& animator = GetObject().Require<Animator>();
    // A state that is already playing is left alone, so repeated arrivals do not restart it.
    if (animator.IsLive() && animator.StateName() != state) {
        animator.Play(state, kFadeSeconds);
    }
}

} // namespace strivane
