/*
 * Brings the game's own parts into a running engine: the component types of its folders are put
 * into the world's registry, and then the opening scene is loaded. StartGame registers before it
 * loads, so the scene finds those types known.
 */
#include "app/game.h"

#include "backend/components.h"
#include "core/components.h"
#include "economy/components.h"
#include "localisation/components.h"
#include "menus/components.h"
#include "online/components.h"
#include "platform/scene/world.h"
#include "race/components.h"
#include "tutorials/components.h"

namespace strivane {

void RegisterGameComponents(ComponentRegistry& registry) {
    RegisterCoreComponents(registry);
    RegisterLocalisationComponents(registry);
    RegisterRaceComponents(registry);
    RegisterEconomyComponents(registry);
    RegisterBackendComponents(registry);
    RegisterOnlineComponents(registry);
    RegisterMenuComponents(registry);
    RegisterTutorialComponents(registry);
}

void StartGame(const std::string& scene) {
    World& world = World::Get();
    RegisterGameComponents(world.Registry());
    World::LoadScene(scene);
    world.LoadRequestedScene();
    // An empty scene name after the load means that it failed. The exception carries the requested
    // name up to the caller.
    if (World::SceneName().empty()) {
        throw DataError("the game cannot start without its scene " + scene);
    }
}

} // namespace strivane
