#include "race_bench.h"

#include "app/practice_race.h"
#include "app/scratch_game.h"
#include "core/game_manager.h"
#include "platform/base/log.h"
#include "platform/data/resources.h"
#include "platform/render/renderer.h"
#include "race/race_manager.h"
#include "race/road_manager.h"

#include <algorithm>
#include <chrono>
#include <fstream>

namespace strivane::bench {
namespace {

constexpr double kFrame = 1.0 / 60;
/// No race lasts this long.
constexpr double kLongestRace = 600;
/// An endless run is drawn for this long at its start and at its end.
constexpr double kEndlessSample = 20;

class Stopwatch {
public:
    double Milliseconds() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count();
    }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

/// A line of /proc/self/status, such as "VmRSS:", in MiB.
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

double TimeDrawnFrame() {
    const Stopwatch watch;
    Engine::Get().Advance(kFrame);
    Engine::Get().Draw();
    return watch.Milliseconds();
}

/// Also says whether the worse of two values is the greater.
struct Measure {
    Figure figure;
    bool moreIsWorse = true;
};

std::vector<Measure> MeasureDrawn(const std::string& map) {
    const ScratchGame game(OptionsFor(Display::Offscreen));
    MakeLongLivedObjects();
    TimeDrawnFrame();
    const Stopwatch loading;
    Enter({.map = map});
    const double load = loading.Milliseconds();
    const double firstFrame = TimeDrawnFrame();

    std::vector<double> times;
    std::vector<double> calls;
    std::vector<double> triangles;
    for (Go(); IsRaceOn();) {
        times.push_back(TimeDrawnFrame());
        calls.push_back(Renderer::Get().statistics.drawCalls);
        triangles.push_back(Renderer::Get().statistics.triangles);
    }
    return {{{"frame_median_ms", "median frame, ms", Percentile(times, 0.5), "at most 14"}},
            {{"frame_p99_ms", "99th percentile frame, ms", Percentile(times, 0.99), "at most 20"}},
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

std::vector<Measure> MeasureMap(const std::string& map) {
    // Makes the kernel forget the peak so far.
    std::ofstream("/proc/self/clear_refs") << "5";
    std::vector<Measure> measures = MeasureDrawn(map);
    measures.push_back(MeasureUndrawn(map));
    return measures;
}

void SampleEndlessRun(const std::string& moment, Report& report) {
    std::vector<double> times;
    for (const double end = Clock::Now() + kEndlessSample; Clock::Now() < end;) {
        times.push_back(TimeDrawnFrame());
    }
    report.push_back(
        {"endless_" + moment + "_frame_ms", "Endless, " + moment + ": median frame, ms", Percentile(times, 0.5)});
    report.push_back({"endless_" + moment + "_mib", "Endless, " + moment + ": memory, MiB", Memory("VmRSS:")});
}

void MeasureEndless(int minutes, Report& report) {
    const ScratchGame game(OptionsFor(Display::Offscreen));
    Enter({.mode = Enums::GameMode::Endless});
    Go();
    SampleEndlessRun("start", report);
    // Drawn now and then, so that whatever drawing gathers along the road has its chance to pile up.
    constexpr int kFramesPerDraw = 120;
    while (Clock::Now() < minutes * 60) {
        Engine::Get().Advance(kFrame);
        if (Clock::Frame() % kFramesPerDraw == 0) {
            Engine::Get().Draw();
        }
    }
    SampleEndlessRun("end", report);
}

} // namespace

Report MeasureRaces(int endlessMinutes) {
    RedirectLog([](LogLevel, std::string_view) {});
    const std::vector<Measure> subway = MeasureMap("Game");
    const std::vector<Measure> istanbul = MeasureMap("Istanbul");

    Report report;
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
    if (endlessMinutes > 0) {
        MeasureEndless(endlessMinutes, report);
    }
    return report;
}

} // namespace strivane::bench
