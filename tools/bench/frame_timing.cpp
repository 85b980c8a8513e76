/*
 * Takes processor time and memory use from the system, and times one engine step together with its
 * drawing.
 */
#include "frame_timing.h"

#include "platform/data/resources.h"

#include <ctime>
#include <fstream>

namespace strivane::bench {

double CpuStopwatch::Now() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
}

// The name must include its colon, as words are compared whole. If none matches, the stream has
// failed by then and the result stays 0.
double Memory(std::string_view line) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != line) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

EngineOptions OptionsFor(Display display) {
    return {.contentFolders = {InstalledContentFolder()}, .display = display};
}

FrameTime TimeDrawnFrame() {
    const Stopwatch wall;
    const CpuStopwatch cpu;
    Engine::Get().Advance(kFrame);
    Engine::Get().Draw();
    return {.wall = wall.Milliseconds(), .cpu = cpu.Milliseconds()};
}

} // namespace strivane::bench
