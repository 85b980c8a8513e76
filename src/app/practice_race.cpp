/*
 * Starts a race directly, standing in for the menus and the login. Enter makes sure that the
 * long-lived objects exist, sets the mode on the game manager, and only then loads the map, so
 * that the scene starts with those settings in place.
 */
#include "app/practice_race.h"

#include "core/content/content_readers.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "platform/data/resources.h"
#include "platform/scene/world.h"
#include "race/race_manager.h"
#include "race/runner/bot_driver.h"

namespace strivane {

void MakeLongLivedObjects() {
    // An existing game manager is kept with its player, so a second race does not reset them.
    if (GameManager::instance) {
        return;
    }
    World::Instantiate("Core/GameManager");
    DataInitialize& data = DataInitialize::Get();
    // Without a readable list the products already in the data object stay.
    data.IAP = KovatrimCore::ReadIAP().value_or(data.IAP);
    data.XPSystem = KovatrimCore::ReadXP();
    data.IGD.DailyChallenge = KovatrimCore::ReadDailyChallenge();
    GameManager::Player.NamePlayer = "Player";
    GameManager::Player.SetCurrentPlayer();
}

void Enter(const PracticeRace& race) {
    MakeLongLivedObjects();
    // The bundle is mounted only when the map is not yet known.
    if (!World::HasScene(race.map)) {
        Resources::Get().MountBundle(InstalledContentFolder() / "bundles/istanbul.zip");
    }
    GameManager& game = *GameManager::instance;
    game.GameMode = race.mode;
    if (race.mode != Enums::GameMode::Endless) {
        game.IsOnline = true;
        game.IsAIMode = true;
        DataInitialize::Get().FullInfoRandomAI(race.mode == Enums::GameMode::DailyEvent);
    }

    if (const API::Level* level = DataInitialize::Get().CurrentDailyLevel();
        level != nullptr && race.mode == Enums::GameMode::DailyEvent) {
        game.Level = *level;
    }

    // Held to tell a new race from an old one. If this handle is still valid after the load, the
    // old scene was not replaced, and the set Instance proves nothing.
    const Handle<PlayerControl_Manager> lastRace = PlayerControl_Manager::Instance;
    World::LoadScene(race.map);
    World::Get().LoadRequestedScene();
    if (!PlayerControl_Manager::Instance || lastRace) {
        throw DataError("no race could be loaded from the scene " + race.map);
    }
}

void SetAutopilot(bool on) {
    if (GameManager::instance && GameManager::instance->PlayerGO) {
        GameManager::instance->PlayerGO->Require<AI_Controler>().SetEnabled(on);
    }
}

} // namespace strivane
