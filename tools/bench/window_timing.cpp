#include "window_timing.h"

#include "frame_timing.h"
#include "platform/input/devices.h"
#include "platform/render/window.h"
#include "platform/storage/files.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <thread>
#include <utility>

namespace strivane::bench {
namespace {

using namespace std::chrono_literals;

constexpr auto kServerPatience = 10s;

} // namespace

WindowDisplay::WindowDisplay() {
    if (std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr) {
        return;
    }
    // It writes the number of the display that it took once it listens there.
    _server.emplace(std::vector<std::string>{"/bin/sh", "-c",
                                             "exec Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp "
                                             "3>&1 >/dev/null 2>&1"},
                    _folder.Path() / "display", ChildProcess::Life::Bound);
    const auto limit = std::chrono::steady_clock::now() + kServerPatience;
    for (std::string number;; std::this_thread::sleep_for(10ms)) {
        number = ReadWholeFile(_folder.Path() / "display").value_or("");
        if (number.ends_with('\n')) {
            number.pop_back();
            setenv("DISPLAY", (":" + number).c_str(), 1);
            // What would send the window elsewhere.
            unsetenv("SDL_VIDEODRIVER");
            return;
        }
        if (!_server->IsRunning() || std::chrono::steady_clock::now() > limit) {
            throw std::runtime_error("there is no display, and Xvfb did not start");
        }
    }
}

WindowDisplay::~WindowDisplay() {
    if (_server) {
        unsetenv("DISPLAY");
        _server->End(SIGTERM);
    }
}

Report TimeWindowFrames(double seconds, const std::string& key, const std::string& name) {
    Engine& engine = Engine::Get();
    std::vector<double> times;
    std::vector<double> cpuTimes;
    const Stopwatch all;
    auto lastFrame = std::chrono::steady_clock::now();
    // From the end of one frame's showing, and of the wait for its turn, to the next's: what a player sees between two
    // pictures. A software GL's frames are shown by a thread of the window's own, a frame after they are drawn.
    for (auto lastTurn = Window::Get().LastTurnEnded(); all.Milliseconds() < seconds * 1000;) {
        const CpuStopwatch cpu;
        // As the game's own loop does: each frame is given the wall time since the last.
        ReadDevices(engine);
        const auto now = std::chrono::steady_clock::now();
        engine.Advance(std::chrono::duration<double>(now - lastFrame).count());
        engine.Draw();
        lastFrame = now;
        const auto turn = Window::Get().LastTurnEnded();
        times.push_back(std::chrono::duration<double, std::milli>(turn - std::exchange(lastTurn, turn)).count());
        cpuTimes.push_back(cpu.Milliseconds());
    }
    const auto late =
        static_cast<double>(std::ranges::count_if(times, [](double time) { return time > kLateFrameMs; }));
    return {{key + "late_percent", name + "frames over 16.7 ms, %", 100 * late / static_cast<double>(times.size()),
             "at most 1"},
            {key + "frame_median_ms", name + "median frame, ms", Percentile(times, 0.5)},
            {key + "frame_p99_ms", name + "99th percentile frame, ms", Percentile(times, 0.99)},
            {key + "frame_cpu_median_ms", name + "processor time of the median frame, all threads, ms",
             Percentile(cpuTimes, 0.5)},
            {key + "frames_timed", name + "frames timed", static_cast<double>(times.size())}};
}

} // namespace strivane::bench
