/*
 * The command line for checking, drawing and exporting content. Each subcommand leaves its work in
 * a callback, which runs within CLI11_PARSE once the options are read. The callbacks refer to
 * variables of main, which therefore have to outlive the parsing.
 */
#include "app/options.h"
#include "app/scratch_game.h"
#include "check.h"
#include "core/content/converters.h"
#include "picture.h"

#include <CLI/CLI.hpp>

namespace strivane {
namespace {

template <class Converter>
void AddExporter(CLI::App& program, const EngineOptions& options, const char* name, const char* description) {
    CLI::App* command = program.add_subcommand(name, description);
    const CLI::Option* folder =
        command->add_option("folder", "Where to write")->required()->check(CLI::ExistingDirectory);
    command->callback([&options, folder] {
        // The game has to live until the conversion below is done.
        const ScratchGame game(options);
        Converter{.Path = folder->as<std::string>() + "/"}.ConvertToJson();
    });
}

} // namespace
} // namespace strivane

int main(int argc, char** argv) try {
    using namespace strivane;

    EngineOptions options = DefaultOptions();
    // Changed by the check alone; the other commands report failure by throwing.
    bool succeeded = true;
    CLI::App program("Checks and exports Strivane's content.", "strivane-content");
    // Subcommands inherit the fallthrough when they are added, so it is set before them. It lets
    // the program's own options follow a subcommand's name.
    program.require_subcommand(1)->fallthrough();
    AddContentOption(program, options);

    program.add_subcommand("check", "Load every scene and template and report each mistake")->callback([&] {
        const ScratchGame game(options);
        succeeded = CheckContent();
    });

    AddPictureCommand(program, options);
    AddExporter<KovatrimIAPManagerConverter>(program, options, "export-catalogue", "Write IAP.json; log its digest");
    AddExporter<KovatrimDailyChallengeConverter>(program, options, "export-challenges", "Write DailyChallenge.json");
    AddExporter<KovatrimLanguageConverter>(program, options, "export-languages", "Write the four older tables");

    // Returns from main by itself on a bad command line or a request for help.
    CLI11_PARSE(program, argc, argv);
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "strivane-content: " << error.what() << '\n';
    return EXIT_FAILURE;
}
