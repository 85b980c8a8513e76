#pragma once

#include "platform/engine.h"

namespace CLI {
class App;
}

namespace strivane {

/// The options of a plain start: the installed content, the user's data folder, a fresh seed.
EngineOptions DefaultOptions();

/// Adds what every program that plays the game understands.
void AddGameOptions(CLI::App& program, EngineOptions& options);

/// For tools: adds `--content DIR`, which lays further content over the game's.
void AddContentOption(CLI::App& program, EngineOptions& options);

} // namespace strivane
