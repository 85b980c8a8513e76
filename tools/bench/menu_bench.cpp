#include "menu_bench.h"

#include "app/practice_race.h"
#include "app/scratch_game.h"
#include "core/const_variable.h"
#include "core/game_manager.h"
#include "frame_timing.h"
#include "platform/base/log.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"
#include "window_timing.h"

namespace strivane::bench {
namespace {

/// Time for the menu's panels and the runner to come to rest, which is not counted.
constexpr double kSettle = 3;
/// Each of the menu's loops comes round more than once in this time.
constexpr int kTimedFrames = 900;
/// Of the wall clock, in a real window.
constexpr double kWindowSeconds = 20;

/// Loads the main menu of a player who has named a runner and claimed the starter gift, as most who open it have.
void EnterMenu() {
    MakeLongLivedObjects();
    GameManager::Scurity.Writing(ConstVariable::BackEndPlayer::PlayerName, GameManager::Player.NamePlayer);
    GameManager::Scurity.EnableChicking(ConstVariable::BackEndPlayer::StartUp);
    GameManager::instance->ShowGiftOnce = false;
    World::LoadScene("Main");
    World::Get().LoadRequestedScene();
}

Report MeasureInWindow() {
    const WindowDisplay display;
    const ScratchGame game(OptionsFor(Display::Window));
    EnterMenu();
    TimeWindowFrames(kSettle, "", "");
    return TimeWindowFrames(kWindowSeconds, "menu_window_", "Menu in a window: ");
}

Report MeasureOffscreen() {
    const ScratchGame game(OptionsFor(Display::Offscreen));
    EnterMenu();
    for (double settled = 0; settled < kSettle; settled += kFrame) {
        TimeDrawnFrame();
    }
    std::vector<double> times;
    std::vector<double> cpuTimes;
    std::vector<double> calls;
    std::vector<double> triangles;
    for (int frame = 0; frame < kTimedFrames; ++frame) {
        const FrameTime time = TimeDrawnFrame();
        times.push_back(time.wall);
        cpuTimes.push_back(time.cpu);
        calls.push_back(Renderer::Get().statistics.drawCalls);
        triangles.push_back(Renderer::Get().statistics.triangles);
    }
    return {{"menu_frame_median_ms", "Menu: median frame, ms", Percentile(times, 0.5), "no more than a race's"},
            {"menu_frame_p99_ms", "Menu: 99th percentile frame, ms", Percentile(times, 0.99), "no more than a race's"},
            {"menu_frame_cpu_median_ms", "Menu: processor time of the median frame, all threads, ms",
             Percentile(cpuTimes, 0.5), "no more than a race's"},
            {"menu_draw_calls", "Menu: draw calls in the median frame", Percentile(calls, 0.5)},
            {"menu_triangles", "Menu: triangles in the median frame", Percentile(triangles, 0.5)},
            {"menu_peak_mib", "Menu: peak memory, MiB", Memory("VmHWM:")}};
}

} // namespace

Report MeasureMenu() {
    RedirectLog([](LogLevel, std::string_view) {});
    Report report = MeasureOffscreen();
    const Report windowed = MeasureInWindow();
    report.insert(report.end(), windowed.begin(), windowed.end());
    return report;
}

} // namespace strivane::bench
