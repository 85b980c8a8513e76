/*
 * Reads the command line and runs the one benchmark that it names. The measuring happens inside
 * the parse, in the subcommand's callback, which leaves its report in a local of main to be
 * printed afterwards. The first-frame command has no callback: it runs after the parse and prints
 * no report here.
 */
#include "menu_bench.h"
#include "race_bench.h"
#include "server_bench.h"
#include "start_bench.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) try {
    using namespace strivane::bench;

    bool json = false;
    Report report;
    CLI::App program("Measures Strivane's speed.", "strivane-bench");
    // Set before any subcommand is added, since each takes this setting from its parent when made.
    // It lets --json stand after the subcommand too, as in "race --json".
    program.require_subcommand(1)->fallthrough();
    program.add_flag("--json", json, "Print one JSON object in place of the table");

    // The callback captures this by reference and reads it once the options have been stored.
    RaceOptions races;
    CLI::App* race =
        program.add_subcommand("race", "Run a bot race on each map, drawn and undrawn, and an endless run");
    race->add_option("--endless", races.endlessMinutes, "Minutes of game time to run; 0 for none")
        ->check(CLI::Range(0, 600));
    race->add_flag("--every-frame", races.everyFrame, "Draw all of each race, not one second in five");
    race->callback([&] { report = MeasureRaces(races); });

    program.add_subcommand("menu", "Stand in the main menu, drawn")->callback([&] { report = MeasureMenu(); });

    ServerLoad load;
    CLI::App* server = program.add_subcommand("server", "Put one server on loopback under all its loads at once");
    server->add_option("--seconds", load.seconds, "How long to measure")->check(CLI::Range(1, 30));
    server->add_option("--presence", load.presence, "Presence connections")->check(CLI::Range(2, 8000));
    server->add_option("--races", load.races, "Races")->check(CLI::Range(1, 1000));
    server->callback([&] { report = MeasureServer(load); });

    program.add_subcommand("start", "Time the launch, up to the first frame")->callback([&] {
        report = MeasureStart();
    });

    std::string dataFolder;
    // With no group it is left out of the help.
    CLI::App* firstFrame = program.add_subcommand(kFirstFrameCommand)->group("");
    firstFrame->add_option("folder", dataFolder)->required();

    // On --help or a bad argument the macro returns from main with CLI11's exit code. Other
    // exceptions from a measurement pass through it to the handler below.
    CLI11_PARSE(program, argc, argv);
    if (*firstFrame) {
        DrawFirstFrame(dataFolder);
    } else {
        json ? PrintJson(report) : PrintTable(report);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "strivane-bench: " << error.what() << '\n';
    return EXIT_FAILURE;
}
