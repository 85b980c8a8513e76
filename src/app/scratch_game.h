#pragma once

#include "platform/engine.h"

#include <optional>

namespace strivane {

/// A new temporary folder that is removed with this object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// For tools: an engine that knows the game's components and touches no player's data. No scene is loaded.
class ScratchGame {
public:
    explicit ScratchGame(EngineOptions options);

private:
    ScratchFolder _folder;
    std::optional<Engine> _engine;
};

} // namespace strivane
