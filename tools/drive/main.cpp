/*
 * Runs the game without a display and lets standard input play it. The options are parsed first,
 * since the engine is built from them; then the game starts, one frame runs, and Serve answers
 * line after line until the input ends or the game quits. A failed command is reported and the
 * session goes on, but the exit code remembers it. Other exceptions end the program through the
 * handler of main.
 */
#include "app/game.h"
#include "app/options.h"
#include "commands.h"
#include "line_reader.h"
#include "platform/audio/audio.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <fstream>

namespace strivane {
namespace {

/// Answers each line of standard input until it ends or the game quits. False if any command failed.
bool Serve(Engine& engine, Stepper& stepper) {
    bool succeeded = true;
    LineReader input;
    while (!engine.IsQuitRequested()) {
        // A paced game plays on while no line is waiting. Otherwise Next blocks, and no frame runs
        // between commands.
        if (stepper.IsPaced() && !input.IsReady()) {
            stepper.Step();
            continue;
        }
        const std::optional<std::string> line = input.Next();
        if (!line) {
            break;
        }
        Words words(*line);
        // AtEnd comes first, as a blank line has no first character for the index to find.
        if (words.AtEnd() || (*line)[line->find_first_not_of(" \t")] == '#') {
            continue;
        }
        try {
            RunCommand(words, stepper);
            fmt::print("ok\n");
        } catch (const CommandError& error) {
            fmt::print("error: {}\n", error.what());
            succeeded = false;
        }
        // Standard output is fully buffered when it goes to a pipe, so without this a program that
        // waits for each answer would wait for ever.
        std::fflush(stdout);
    }
    return succeeded;
}

void ReadSize(const std::string& text, EngineOptions& options) {
    constexpr int kLongestSide = 8192;
    char rest = 0;
    // The result must be exactly 2: `1280x720` fills both numbers, while `1280x720p` also fills
    // `rest` and gives 3. Five digits at most are read per side, which keeps the numbers within an
    // int before the range is checked.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &options.width, &options.height, &rest) != 2 ||
        std::min(options.width, options.height) < 1 || std::max(options.width, options.height) > kLongestSide) {
        throw CLI::ValidationError("--size", "expected a size such as 1280x720");
    }
}

void SaveRecording(const std::string& path) {
    if (!(std::ofstream(path, std::ios::binary) << EncodeWav(Audio::Get().FinishRecording()) << std::flush)) {
        throw std::runtime_error(fmt::format("'{}' cannot be written", path));
    }
}

} // namespace
} // namespace strivane

int main(int argc, char** argv) try {
    using namespace strivane;

    EngineOptions options = DefaultOptions();
    // Set before parsing, so that runs repeat the same chances unless --seed says otherwise.
    options.seed = 1;
    bool noRender = false;
    std::optional<double> speed;
    std::string scene = kFirstScene;
    std::optional<std::string> recording;

    CLI::App program("Plays Strivane by commands from standard input, with no display.", "strivane-drive");
    AddGameOptions(program, options);
    AddContentOption(program, options);
    program.add_option("--seed", options.seed, "The seed of all chance in the game")->type_name("N");
    program.add_option("--size", "The screen's size")->type_name("WxH")->each([&](const std::string& size) {
        ReadSize(size, options);
    });
    program.add_flag("--no-render", noRender, "Do without GL, and so without screenshots");
    program.add_option("--speed", speed, "Run at N times real time, also between commands")
        ->type_name("N")
        ->check(CLI::PositiveNumber.description(""));
    program.add_option("--scene", scene, "Begin with this scene")->type_name("NAME");
    program.add_option("--record", recording, "Save all that a player would have heard")->type_name("FILE.wav");
    program.footer("Commands, each answered by \"ok\" or \"error: why\":\n" + DescribeCommands() +
                   "A TARGET is the end of an object's path, or a visible text in double quotes.");
    CLI11_PARSE(program, argc, argv);
    options.display = noRender ? Display::None : Display::Offscreen;

    Engine engine(options);
    if (recording) {
        // Recording begins before the game does, so that the sounds of the first scene are caught.
        Audio::Get().StartRecording();
    }
    StartGame(scene);
    Stepper stepper(engine, speed);
    stepper.Step();
    const bool succeeded = Serve(engine, stepper);
    engine.Quit();
    if (recording) {
        // A file that cannot be written throws, so the exit code is a failure even when every
        // command succeeded.
        SaveRecording(*recording);
    }
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "strivane-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
}
