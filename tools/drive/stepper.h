#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>

namespace strivane {

class Engine;

/// Why a command could not be carried out.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Steps the game at 60 frames a second of its own time: as fast as it can go, or at a multiple of real time.
class Stepper {
public:
    static constexpr double kFrame = 1.0 / 60;

    Stepper(Engine& engine, std::optional<double> speed) : _engine(engine), _speed(speed) {}

    /// While the game is paused no frame runs; the time is handed to the first frame after, as a real pause's is.
    void Step();
    void Wait(double seconds);
    /// False if the condition does not hold within the limit, or the game quits first.
    bool StepUntil(const std::function<bool()>& condition, double limitSeconds);

    /// The game time that has passed in frames, since the start.
    double Played() const { return _played; }

    /// Whether the game keeps to the wall clock, and so must also run between commands.
    bool IsPaced() const { return Speed().has_value(); }

    /// Whether the bot driver takes over every local runner that appears.
    bool autopilot = false;

private:
    /// While another player or the match service is waited for, only real time will do.
    std::optional<double> Speed() const;
    void KeepPace(double speed);

    Engine& _engine;
    std::optional<double> _speed;
    std::chrono::steady_clock::time_point _frameDue;
    double _unplayed = 0;
    double _played = 0;
};

} // namespace strivane
