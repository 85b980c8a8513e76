/*
 * Chooses which tutorial the main menu starts: a playable one that leaves for another scene, or an
 * overlay laid over the menu's own screen. StartTutorials decides from the server's switch and the
 * player's flags, and the playable one wins when both flags are set. The overlay's handle is kept,
 * so that ReloadUITutorial can replace a running one.
 */
#include "core/const_variable.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "menus/main_ui.h"
#include "platform/scene/world.h"
#include "platform/storage/preferences.h"
#include "tutorials/overlay_tutorial.h"

namespace strivane {

void MainUIScript::StartTutorials() {
    GameManager& game = *GameManager::instance;
    if (!DataInitialize::Get().SettingGame.IsTutorial) {
        return;
    }
    if (game.IsInGameTutorial) {
        WhenIsTutorialEnabled();
    } else if (game.IsUITutorial) {
        SetUpUITutorial();
    }
    // Reached after either branch, but not when the switch is off.
    game.SavePlayerFlags(Enums::TutorialData::IsInGameUITutorial, HasInGameUITurotial());
}

void MainUIScript::WhenIsTutorialEnabled() {
    GameManager& game = *GameManager::instance;
    const std::vector<API::Level>& levels = DataInitialize::Get().IGD.DailyChallenge.Level;
    game.GameMode = Enums::GameMode::DailyEvent;
    // An empty list gives a default level, since front() on an empty vector is undefined.
    game.Level = levels.empty() ? API::Level() : levels.front();
    game.inGameScene = Enums::Scean::Basic;
    SoundManager::Get().StartVersusMusic();
    World::LoadScene(ConstVariable::Scenes::SyncScean);
}

bool MainUIScript::HasInGameUITurotial() {
    // A key that was never stored reads as 1, so for a new player both lists are due.
    const auto isDue = [](Enums::UI_TutorialData list) { return Preferences::Get().GetInt(NameOf(list), 1) == 1; };
    return isDue(Enums::UI_TutorialData::IsWin) || isDue(Enums::UI_TutorialData::IsLose);
}

void MainUIScript::SetUpUITutorial() {
    Object& screen = *GetObject().Parent();
    Object& overlay = World::Instantiate("Prefab/UITutorialManager", {.parent = &screen});
    GameManager::SetAndStretchToParentSize(overlay, screen);
    UiTutorialManager = overlay.Require<UITutorialManager>();
    UiTutorialManager->IsInGame = false;
    UiTutorialManager->Run(UiTutorialManager->SetReferences());
}

void MainUIScript::ReloadUITutorial() {
    const GameManager& game = *GameManager::instance;
    if (UiTutorialManager && DataInitialize::Get().SettingGame.IsTutorial && !game.IsInGameTutorial &&
        game.IsUITutorial) {
        // The old overlay goes first, because SetUpUITutorial overwrites the handle to it.
        UiTutorialManager->Dismiss();
        SetUpUITutorial();
    }
}

} // namespace strivane
