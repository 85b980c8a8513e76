/*
 * Builds the engine options in two stages: defaults first, then command-line options bound to the
 * same object. The bindings are references, so the options object has to live until parsing has
 * ended.
 */
#include "app/options.h"

#include "platform/data/resources.h"

#include <CLI/CLI.hpp>

#include <random>

namespace strivane {

EngineOptions DefaultOptions() {
    EngineOptions options;
    options.title = "Strivane";
    options.contentFolders = {InstalledContentFolder()};
    options.seed = std::random_device()();
    return options;
}

void AddGameOptions(CLI::App& program, EngineOptions& options) {
    program.set_version_flag("--version", "Strivane " STRIVANE_VERSION);
    program.add_option("--data-dir", options.dataFolder, "Keep all local state in this folder")->type_name("DIR");
    program.add_option("--server", options.server, "Play on this server, not on the one on this machine")
        ->type_name("URL")
        ->check([](const std::string& url) {
            return url.starts_with("http://") || url.starts_with("https://") ? ""
                                                                             : "must begin with http:// or https://";
        });
}

void AddContentOption(CLI::App& program, EngineOptions& options) {
    program.add_option("--content", "Lay this folder's content over the game's")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory.description(""))
        ->take_all()
        ->each([&options](const std::string& folder) { options.contentFolders.emplace_back(folder); });
}

} // namespace strivane
