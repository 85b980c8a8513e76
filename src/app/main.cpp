#include "app/game.h"
#include "app/options.h"
#include "platform/main_loop.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) try {
    using namespace strivane;

    EngineOptions options = DefaultOptions();
    options.display = Display::Window;
    options.interactive = true;
    CLI::App program("Strivane: two runners, three lanes, six powers.", "strivane");
    AddGameOptions(program, options);
    CLI11_PARSE(program, argc, argv);

    Engine engine(options);
    StartGame();
    RunUntilQuit(engine);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "strivane: " << error.what() << '\n';
    return EXIT_FAILURE;
}
