#pragma once

#include "wire/backend.h"
#include "wire/presence.h"

#include <filesystem>

namespace strivane::server {

inline constexpr std::uint16_t kDefaultMatchPort = 47801;

struct Options {
    std::string address = "127.0.0.1";
    /// For each port, 0 is any free one.
    std::uint16_t httpPort = kDefaultHttpPort;
    std::uint16_t presencePort = wire::presence::kDefaultPort;
    std::uint16_t matchPort = kDefaultMatchPort;
    std::filesystem::path dataFolder;
    std::filesystem::path bundleFolder;
    /// The defaults first.
    std::vector<std::filesystem::path> configFiles;
    /// Stop as soon as no game on this machine uses the server.
    bool whileUsed = false;
    int secondsAhead = 0;
};

/// Serves until SIGTERM or SIGINT. Throws, with one line for the operator, when the server cannot start.
void Run(const Options& options);

/// Writes one key of a player's user data, whether or not a server is running. `player` is an id or a display name.
void SetData(const std::filesystem::path& dataFolder, const std::string& player, const std::string& key,
             const std::string& value);

} // namespace strivane::server
