/*
 * Gives tools an engine whose data lives in a temporary folder.
 */
#include "app/scratch_game.h"

#include "app/game.h"
#include "platform/scene/world.h"

#include <cstdlib>

namespace strivane {

ScratchFolder::ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "strivane-XXXXXX";
    // mkdtemp replaces the X characters in place, so the pattern then holds the real path.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), pattern);
    }
    _path = pattern;
}

ScratchFolder::~ScratchFolder() {
    // With an error code, a failed removal cannot throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

ScratchGame::ScratchGame(EngineOptions options) {
    options.dataFolder = _folder.Path();
    _engine.emplace(options);
    RegisterGameComponents(World::Get().Registry());
}

} // namespace strivane
