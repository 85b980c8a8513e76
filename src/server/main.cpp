/*
 * Turns the command line into the server's options, then either writes one key of a player's data,
 * for set-data, or runs the server. Defaults are set before parsing and overwritten by the options
 * given. An exception from any step ends as one line on stderr and a failing exit code.
 */
#include "server/run.h"
#include "wire/server_lock.h"

#include <CLI/CLI.hpp>

#include <csignal>

int main(int argc, char** argv) try {
    using namespace strivane;

    // Linux links /proc/self/exe to the running program, so the working directory does not matter:
    // <prefix>/bin/strivane-server leads to <prefix>/share/strivane.
    const auto share = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/strivane";
    server::Options options{.bundleFolder = share / "bundles", .configFiles = {share / "server/defaults.yaml"}};
    std::optional<std::string> configFile;

    CLI::App program("Strivane's server: accounts, web API, leagues, presence and match rooms.", "strivane-server");
    program.failure_message([](const CLI::App*, const CLI::Error& error) {
        return std::string("strivane-server: ") + error.what() + '\n';
    });
    program.set_version_flag("--version", "strivane-server " STRIVANE_VERSION);
    program.add_option("--listen", options.address, "IPv4 address to listen on")
        ->type_name("ADDRESS")
        ->capture_default_str();
    program.add_option("--port", options.httpPort, "HTTP port; 0 for any free one")->capture_default_str();
    program.add_option("--presence-port", options.presencePort, "Presence port (TCP)")->capture_default_str();
    program.add_option("--match-port", options.matchPort, "Match port (UDP)")->capture_default_str();
    program.add_option("--data-dir", options.dataFolder, "Keep the database here, not in the user's data folder")
        ->type_name("DIR");
    program.add_option("--config", configFile, "Lay this YAML over the default settings")->type_name("FILE");
    program.add_option("--bundles", options.bundleFolder, "Hand out this folder's files as the bundles")
        ->type_name("DIR");
    program.add_option("--clock-ahead", options.secondsAhead, "Run the clock ahead, to try out what depends on it")
        ->type_name("SECONDS");
    program.add_flag("--while-used", options.whileUsed, "Stop when no game on this machine uses the server");

    std::string player;
    std::string key;
    std::string value;
    // With fallthrough, the program's own options may also follow the subcommand, as in "set-data
    // PLAYER KEY VALUE --data-dir DIR".
    CLI::App* setData = program.add_subcommand("set-data", "Write one key of a player's user data")->fallthrough();
    setData->add_option("PLAYER", player, "Player id or display name")->required();
    setData->add_option("KEY", key, "Such as IncreaseGold or IncreaseDiamond")->required();
    setData->add_option("VALUE", value)->required();
    // Returns from main by itself after --help, --version or a mistake, so nothing below runs
    // then.
    CLI11_PARSE(program, argc, argv);

    if (options.dataFolder.empty()) {
        options.dataFolder = UserDataFolder() / ServerLock::kFolderName;
    }
    if (configFile) {
        // Added after the defaults, because later files are laid over earlier ones.
        options.configFiles.emplace_back(*configFile);
    }
    if (setData->parsed()) {
        server::SetData(options.dataFolder, player, key, value);
    } else {
        // Writing to a connection that the other side has closed would otherwise kill the process;
        // now the write fails with an error instead.
        std::signal(SIGPIPE, SIG_IGN);
        server::Run(options);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "strivane-server: " << error.what() << '\n';
    return EXIT_FAILURE;
}
