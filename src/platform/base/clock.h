#pragma once

#include "platform/base/service.h"

#include <cstdint>

namespace strivane {

/// Game time follows the time scale; real time goes on whatever the scale.
enum class TimeBase { Game, Real };

/// The game's one clock, in seconds. It moves only between frames, by what the frame loop tells it.
class Clock : public Service<Clock> {
public:
    static constexpr float kFixedStep = 0.02f;

    /// Time since the engine started.
    static double Now(TimeBase base = TimeBase::Game) { return base == TimeBase::Game ? Get()._game : Get()._real; }
    /// The length of this frame. A fixed-step hook uses kFixedStep instead.
    static float Delta(TimeBase base = TimeBase::Game) {
        return base == TimeBase::Game ? Get()._gameDelta : Get()._realDelta;
    }
    /// Counts the frames, from 1.
    static std::uint64_t Frame() { return Get()._frame; }

    static float Scale() { return Get()._scale; }
    /// 0 stops game time and the fixed steps, from the next frame or step on.
    static void SetScale(float scale) { Get()._scale = scale > 0 ? scale : 0; }

    /// For the frame loop: starts a frame. Game time takes only so much of a long frame, so a stall is not a leap.
    void BeginFrame(double realSeconds);
    /// For the frame loop: begins a fixed step, if one is due.
    bool BeginFixedStep();
    void EndFixedStep() { _inFixedStep = false; }

    bool InFixedStep() const { return _inFixedStep; }
    /// Counts the fixed steps, from 1.
    std::uint64_t Step() const { return _step; }
    /// How far the frame lies between the last fixed step and the next, 0..1.
    float StepFraction() const;

private:
    double _game = 0;
    double _real = 0;
    double _unstepped = 0;
    float _gameDelta = 0;
    float _realDelta = 0;
    float _scale = 1;
    std::uint64_t _frame = 0;
    std::uint64_t _step = 0;
    bool _inFixedStep = false;
};

/// Sums of frame times land a hair short of round numbers; a moment this close counts as reached.
inline constexpr double kTimeTolerance = 1e-6;

} // namespace strivane
