#include "app/game.h"

#include "platform/scene/world.h"

namespace strivane {

void RegisterGameComponents(ComponentRegistry& /*registry*/) {}

void StartGame(const std::string& scene) {
    World& world = World::Get();
    RegisterGameComponents(world.Registry());
    World::LoadScene(scene);
    world.LoadRequestedScene();
    if (World::SceneName().empty()) {
        throw DataError("the game cannot start without its scene " + scene);
    }
}

} // namespace strivane
