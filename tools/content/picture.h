#pragma once

namespace CLI {
class App;
}

namespace strivane {

struct EngineOptions;

/// Adds the subcommand `picture`, which draws models and templates into a PNG file. The options must outlive it.
void AddPictureCommand(CLI::App& program, const EngineOptions& options);

} // namespace strivane
