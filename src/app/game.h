#pragma once

#include <string>

namespace strivane {

class ComponentRegistry;

inline constexpr const char* kFirstScene = "Entry";

/// Lists the components of all the game's folders.
void RegisterGameComponents(ComponentRegistry& registry);

/// Makes a running engine this game, beginning with the scene. Throws a DataError when that does not load.
void StartGame(const std::string& scene = kFirstScene);

} // namespace strivane
