#include "app/options.h"
#include "app/scratch_game.h"
#include "check.h"
#include "picture.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) try {
    using namespace strivane;

    EngineOptions options = DefaultOptions();
    bool succeeded = true;
    CLI::App program("Checks and exports Strivane's content.", "strivane-content");
    program.require_subcommand(1)->fallthrough();
    AddContentOption(program, options);

    program.add_subcommand("check", "Load every scene and template and report each mistake")->callback([&] {
        const ScratchGame game(options);
        succeeded = CheckContent();
    });

    AddPictureCommand(program, options);

    CLI11_PARSE(program, argc, argv);
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "strivane-content: " << error.what() << '\n';
    return EXIT_FAILURE;
}
