/*
 * Drives the engine one fixed frame at a time. Wait and StepUntil both come down to Step, which
 * first keeps pace or awaits replies, then advances the engine.
 */
#include "stepper.h"

#include "app/practice_race.h"
#include "platform/engine.h"
#include "platform/services/multiplayer.h"

#include <thread>
#include <utility>

namespace strivane {

void Stepper::Step() {
    if (const auto speed = Speed()) {
        KeepPace(*speed);
    } else if (!_engine.IsPaused()) {
        _engine.AwaitReplies(kFrame);
    }
    // Paused steps pile up here: after three of them, the next running step advances by 4/60 s.
    _unplayed += kFrame;
    if (!_engine.IsPaused() && !_engine.IsQuitRequested()) {
        if (autopilot) {
            SetAutopilot(true);
        }
        _played += _unplayed;
        _engine.Advance(std::exchange(_unplayed, 0));
    }
}

void Stepper::Wait(double seconds) {
    StepUntil([] { return false; }, seconds);
}

bool Stepper::StepUntil(const std::function<bool()>& condition, double limitSeconds) {
    for (double waited = 0; !condition(); waited += kFrame) {
        // Half a frame of slack absorbs rounding in the sum: 0.05 s gives three steps.
        if (waited + kFrame / 2 > limitSeconds || _engine.IsQuitRequested()) {
            return false;
        }
        Step();
    }
    return true;
}

std::optional<double> Stepper::Speed() const {
    // When the wall clock is needed, an unset speed becomes 1 and a set one stays.
    return Multiplayer::Get().NeedsWallClock() ? _speed.value_or(1) : _speed;
}

void Stepper::KeepPace(double speed) {
    using namespace std::chrono;
    // Time lost to a stall is not made up for: a burst of frames would outrun whoever is at the other end.
    const auto frame = duration_cast<steady_clock::duration>(duration<double>(kFrame / speed));
    _frameDue = std::max(_frameDue + frame, steady_clock::now());
    std::this_thread::sleep_until(_frameDue);
}

} // namespace strivane
