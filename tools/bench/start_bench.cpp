/*
 * Measures how long the game takes to show its first frame by running it as separate processes.
 * MeasureStart has Launches start the bench program again with the first-frame subcommand; that
 * process runs DrawFirstFrame and prints two numbers, which the parent reads back from an output
 * file. Launches go in pairs over one data folder, so the second finds what the first left there.
 */
#include "start_bench.h"

#include "app/game.h"
#include "app/options.h"
#include "app/scratch_game.h"
#include "core/const_variable.h"
#include "core/game_manager.h"
#include "platform/base/log.h"
#include "platform/data/resources.h"
#include "platform/net/child_process.h"
#include "platform/services/back_end.h"

#include <chrono>
#include <ctime>
#include <fstream>

namespace strivane::bench {
namespace {

constexpr int kLaunches = 5;

/// On the steady clock, which all the machine's processes share.
double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Launches {
    std::vector<double> wallMs;
    std::vector<double> cpuMs;

    void Add(const std::filesystem::path& folder) {
        const double launched = NowMs();
        ChildProcess game({ProgramFolder() / "strivane-bench", kFirstFrameCommand, folder / "player"},
                          folder / "output", ChildProcess::Life::Bound);
        double drawn = 0;
        double cpu = 0;
        // The output is read after the process has ended well, so both numbers are complete by
        // then. Output that does not start with two numbers counts as a failed launch too.
        if (game.Wait() != EXIT_SUCCESS || !(std::ifstream(folder / "output") >> drawn >> cpu)) {
            throw std::runtime_error("the game did not draw its first frame");
        }
        wallMs.push_back(drawn - launched);
        cpuMs.push_back(cpu);
    }
};

} // namespace

Report MeasureStart() {
    Launches first;
    Launches later;
    for (int launch = 0; launch < kLaunches; ++launch) {
        // A new folder each round makes the first launch that of a new player. The second must
        // follow on the same folder to be that of a returning one.
        const ScratchFolder folder;
        first.Add(folder.Path());
        later.Add(folder.Path());
    }
    const auto median = [](const std::vector<double>& samples) { return Percentile(samples, 0.5); };
    return {
        {"first_frame_ms", "Later run: launch to the first frame, ms", median(later.wallMs), "at most 300"},
        {"first_frame_cpu_ms", "Later run: CPU time until then, all threads, ms", median(later.cpuMs)},
        {"first_run_frame_ms", "First run: launch to the first frame, ms", median(first.wallMs), "at most 300"},
        {"first_run_cpu_ms", "First run: CPU time until then, all threads, ms", median(first.cpuMs)},
    };
}

void DrawFirstFrame(const std::filesystem::path& dataFolder) {
    // The parent parses the output from its first character, so a log line ahead of the numbers
    // would make its reading fail.
    RedirectLog([](LogLevel, std::string_view) {});
    EngineOptions options = DefaultOptions();
    options.dataFolder = dataFolder;
    options.display = Display::Offscreen;
    Engine engine(options);
    BackEnd::Get().StartLocalServer();
    StartGame();
    engine.Advance(0);
    engine.Draw();
    // Taken before the lines below, so that storing the acceptance and quitting count in neither
    // figure.
    fmt::print("{:.3f} {:.3f}\n", NowMs(), 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC);

    GameManager::Scurity.EnableChicking(ConstVariable::FilesSetting::PrivcyPolicy);
    engine.Quit();
}

} // namespace strivane::bench
