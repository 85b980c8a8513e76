#include "race_bench.h"

#include "app/practice_race.h"
#include "app/scratch_game.h"
#include "core/game_manager.h"
#include "frame_timing.h"
#include "platform/base/log.h"
#include "platform/render/renderer.h"
#include "race/race_manager.h"
#include "race/road_manager.h"
#include "window_timing.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <limits>

namespace strivane::bench {
namespace {

/// Of every `period` frames, so many in a row are drawn and timed.
struct Sampling {
    int drawn;
    int period;
};

/// No race lasts this long.
constexpr double kLongestRace = 600;
/// Each five seconds of a race begin with one that is drawn.
constexpr Sampling kRaceSampling{.drawn = 60, .period = 300};
/// An endless run is sampled for this long at its start and at its end: time enough to pass all of its scenery.
constexpr double kEndlessSample = 240;
constexpr Sampling kEndlessSampling{.drawn = 10, .period = 600};
/// In between it is drawn now and then, so that whatever drawing gathers along the road has its chance to pile up.
constexpr Sampling kEndlessMiddle{.drawn = 0, .period = 1200};
/// Of the wall clock, in a real window: first untimed, while what comes into view at the start is merged, then timed.
constexpr double kWindowSettle = 2;
constexpr double kWindowSeconds = 30;

void Go() {
    SetAutopilot(true);
    PlayerControl_Manager::Instance->IsRacing = true;
}

bool IsRaceOn() {
    if (Clock::Now() > kLongestRace) {
        throw std::runtime_error("nobody reached the finish");
    }
    return PlayerControl_Manager::IsUnderWay() &&
           GameManager::instance->PlayerGO->Position().z > -RoadManager::Instance->MissionLength;
}

/// A value for each frame that was timed.
struct Frames {
    std::vector<double> times;
    std::vector<double> cpuTimes;
    std::vector<double> calls;
    std::vector<double> triangles;
};

Frames SampleFrames(Sampling sampling, const std::function<bool()>& goesOn) {
    Frames frames;
    for (int frame = 0; goesOn(); frame = (frame + 1) % sampling.period) {
        if (frame == 0) {
            // Not counted: it merges at once all the scenery that came into view while nothing was drawn.
            TimeDrawnFrame();
        } else if (frame <= sampling.drawn) {
            const FrameTime time = TimeDrawnFrame();
            frames.times.push_back(time.wall);
            frames.cpuTimes.push_back(time.cpu);
            frames.calls.push_back(Renderer::Get().statistics.drawCalls);
            frames.triangles.push_back(Renderer::Get().statistics.triangles);
        } else {
            Engine::Get().Advance(kFrame);
        }
    }
    return frames;
}

/// Also says whether the worse of two values is the greater.
struct Measure {
    Figure figure;
    bool moreIsWorse = true;
};

std::vector<Measure> MeasureDrawn(const std::string& map, Sampling sampling) {
    const ScratchGame game(OptionsFor(Display::Offscreen));
    MakeLongLivedObjects();
    TimeDrawnFrame();
    const Stopwatch loading;
    Enter({.map = map});
    const double load = loading.Milliseconds();
    const double firstFrame = TimeDrawnFrame().wall;

    Go();
    const auto [times, cpuTimes, calls, triangles] = SampleFrames(sampling, IsRaceOn);
    return {{{"frame_median_ms", "median frame, ms", Percentile(times, 0.5), "at most 14"}},
            {{"frame_p99_ms", "99th percentile frame, ms", Percentile(times, 0.99), "at most 20"}},
            {{"frame_cpu_median_ms", "processor time of the median frame, all threads, ms", Percentile(cpuTimes, 0.5)}},
            {{"frames_timed", "frames timed", static_cast<double>(times.size())}, false},
            {{"draw_calls", "draw calls in the median frame", Percentile(calls, 0.5)}},
            {{"triangles", "triangles in the median frame", Percentile(triangles, 0.5)}},
            {{"scene_load_ms", "loading the scene, ms", load, "at most 300"}},
            {{"first_frame_ms", "the frame after that, ms", firstFrame}},
            {{"peak_mib", "peak memory, MiB", Memory("VmHWM:"), "at most 260"}}};
}

Measure MeasureUndrawn(const std::string& map) {
    const ScratchGame game(OptionsFor(Display::None));
    Enter({.map = map});
    const Stopwatch watch;
    for (Go(); IsRaceOn();) {
        Engine::Get().Advance(kFrame);
    }
    const double speed = Clock::Now() * 1000 / watch.Milliseconds();
    return {{"times_real_time", "times real time, undrawn", speed, "at least 400"}, false};
}

/// The start of the race, as a player sees it.
std::vector<Measure> MeasureInWindow(const std::string& map) {
    const WindowDisplay display;
    const ScratchGame game(OptionsFor(Display::Window));
    MakeLongLivedObjects();
    Enter({.map = map});
    Go();
    TimeWindowFrames(kWindowSettle, "", "");
    std::vector<Measure> measures;
    for (Figure& figure : TimeWindowFrames(kWindowSeconds, "window_", "in a window: ")) {
        const bool moreIsWorse = !figure.key.ends_with("frames_timed");
        measures.push_back({std::move(figure), moreIsWorse});
    }
    return measures;
}

std::vector<Measure> MeasureMap(const std::string& map, Sampling sampling) {
    // Makes the kernel forget the peak so far.
    std::ofstream("/proc/self/clear_refs") << "5";
    std::vector<Measure> measures = MeasureDrawn(map, sampling);
    measures.push_back(MeasureUndrawn(map));
    for (Measure& measure : MeasureInWindow(map)) {
        measures.push_back(std::move(measure));
    }
    return measures;
}

void SampleEndlessRun(const std::string& moment, Report& report) {
    const double end = Clock::Now() + kEndlessSample;
    const std::vector<double> times = SampleFrames(kEndlessSampling, [&] { return Clock::Now() < end; }).times;
    report.push_back(
        {"endless_" + moment + "_frame_ms", "Endless, " + moment + ": median frame, ms", Percentile(times, 0.5)});
    report.push_back({"endless_" + moment + "_mib", "Endless, " + moment + ": memory, MiB", Memory("VmRSS:")});
}

void MeasureEndless(int minutes, Report& report) {
    const ScratchGame game(OptionsFor(Display::Offscreen));
    Enter({.mode = Enums::GameMode::Endless});
    Go();
    SampleEndlessRun("start", report);
    SampleFrames(kEndlessMiddle, [&] { return Clock::Now() < minutes * 60; });
    SampleEndlessRun("end", report);
}

} // namespace

Report MeasureRaces(const RaceOptions& options) {
    RedirectLog([](LogLevel, std::string_view) {});
    constexpr int kAll = std::numeric_limits<int>::max();
    const Sampling sampling = options.everyFrame ? Sampling{kAll, kAll} : kRaceSampling;
    const std::vector<Measure> subway = MeasureMap("Game", sampling);
    const std::vector<Measure> istanbul = MeasureMap("Istanbul", sampling);

    Report report{
        {"timed_percent", "Frames timed, in runs all along the course, %", 100.0 * sampling.drawn / sampling.period}};
    for (std::size_t i = 0; i < subway.size(); ++i) {
        const bool subwayIsWorse = (subway[i].figure.value > istanbul[i].figure.value) == subway[i].moreIsWorse;
        report.push_back((subwayIsWorse ? subway : istanbul)[i].figure);
        report.back().meaning.insert(0, "Worse map: ");
    }
    const auto addMap = [&](const char* key, const char* name, const std::vector<Measure>& measures) {
        for (const Measure& measure : measures) {
            report.push_back({key + measure.figure.key, name + measure.figure.meaning, measure.figure.value});
        }
    };
    addMap("subway_", "Subway: ", subway);
    addMap("istanbul_", "Istanbul: ", istanbul);
    if (options.endlessMinutes > 0) {
        MeasureEndless(options.endlessMinutes, report);
    }
    return report;
}

} // namespace strivane::bench
