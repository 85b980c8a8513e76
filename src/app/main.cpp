/*
 * Runs the game as a desktop program: defaults are overlaid by the command line, the engine is
 * built from the result, and the first scene then runs until the player quits.
 */
#include "app/game.h"
#include "app/options.h"
#include "platform/data/resources.h"
#include "platform/main_loop.h"
#include "platform/render/bitmap.h"
#include "platform/render/window.h"
#include "platform/services/back_end.h"

#include <CLI/CLI.hpp>

// The function-level try also covers the engine's construction, and the engine is already
// destroyed when the handler prints.
int main(int argc, char** argv) try {
    using namespace strivane;
    constexpr int kIconSide = 128;

    EngineOptions options = DefaultOptions();
    options.display = Display::Window;
    options.interactive = true;
    CLI::App program("Strivane: two runners, three lanes, six powers.", "strivane");
    AddGameOptions(program, options);
    // Returns from main after --help, --version or a bad option, so no engine is made then.
    CLI11_PARSE(program, argc, argv);

    Engine engine(options);
    BackEnd::Get().StartLocalServer();
    Window::Get().SetIcon(
        Bitmap::RasteriseSvg(Resources::Get().Read("pictures/window_icon.svg"), kIconSide, kIconSide));
    StartGame();
    RunUntilQuit(engine);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "strivane: " << error.what() << '\n';
    return EXIT_FAILURE;
}
