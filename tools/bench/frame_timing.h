#pragma once

#include "platform/engine.h"

#include <chrono>
#include <string_view>

// What the measurements of drawn frames share.

namespace strivane::bench {

/// Of game time, as the game runs on a phone.
inline constexpr double kFrame = 1.0 / 60;

class Stopwatch {
public:
    double Milliseconds() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count();
    }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

/// The processor time of all the process's threads, GL's among them: the work of a frame, and also the driver's threads
/// spinning while they wait for one another.
class CpuStopwatch {
public:
    double Milliseconds() const { return Now() - _start; }

private:
    static double Now();

    double _start = Now();
};

/// A drawn frame's cost, in milliseconds.
struct FrameTime {
    double wall;
    double cpu;
};

/// A line of /proc/self/status, such as "VmRSS:", in MiB.
double Memory(std::string_view line);

/// The installed content, and nothing of a player's.
EngineOptions OptionsFor(Display display);

/// Advances one frame and draws it, and waits for GL to finish.
FrameTime TimeDrawnFrame();

} // namespace strivane::bench
