/*
 * Chooses the menu for the main scene: everything is hidden first, then the shared part and one of
 * the two menus come up. The game manager must already exist.
 */
#include "core/panels/main_scene_switch.h"

#include "core/game_manager.h"

namespace strivane {

void ManagerMainScript::OnCreated() {
    instance = this;
    HideALL();
    (GameManager::instance->IsOffline() ? Offline : Online)->SetActive(true);
    Public->SetActive(true);
}

// Also runs AtStart, so each call resets the game mode and mission type as well.
void ManagerMainScript::HideALL() const {
    AtStart();
    for (const Handle<Object>& part : {Online, Offline, Public}) {
        part->SetActive(false);
    }
}

void ManagerMainScript::AtStart() {
    GameManager& game = *GameManager::instance;
    game.Canvas->SetActive(true);
    game.Gameloader->SetActive(false);
    game.GameMode = Enums::GameMode::None;
    game.MissionType = KovatrimEnums::MissionType::None;
}

} // namespace strivane
