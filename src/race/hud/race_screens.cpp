/*
 * Builds a race's screens under the canvas and provides what they share: the way out, the runners'
 * pictures and the score. OnLoaded has to find the canvas before OnCreated makes the screens,
 * which take it as their parent. A picture falls back from the player's own to the character's
 * face and then to the plain avatar. Coins and running time add to one fractional score.
 */
#include "race/hud/race_screens.h"

#include "core/const_variable.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "core/logger.h"
#include "core/registries.h"
#include "online/match_data.h"
#include "online/match_room.h"
#include "platform/scene/world.h"
#include "race/race_manager.h"
#include "race/required_parts.h"
#include "tutorials/overlay_tutorial.h"

namespace strivane {

using Enums::GameMode;

void ManagersUI::OnLoaded() {
    _canvas = RequiredChild(GetObject(), "Canvas");
}

void ManagersUI::OnCreated() {
    Instance = this;
    // Without a game manager there is no mode to choose by, so no screen is made.
    if (!GameManager::instance) {
        return;
    }
    const GameManager& game = *GameManager::instance;
    const Placement onCanvas{.parent = _canvas.Get()};
    // With the mode None there is no HUD, but the end-of-race screen is still made.
    if (game.GameMode != GameMode::None) {
        InGameUI =
            World::Instantiate(game.GameMode == GameMode::Endless ? "InGameEndLessUI" : "InGameOnlineUI", onCanvas);
    }
    FinishGameUI = World::Instantiate("FinishGameUI", onCanvas);
    if (game.GameMode == GameMode::Online && game.IsInGameUITutorial && !game.IsInGameTutorial) {
        CreateResultTutorial();
    }
}

void ManagersUI::CreateResultTutorial() {
    Object& overlay = World::Instantiate("Prefab/UITutorialManager", {.parent = _canvas.Get()});
    GameManager::SetAndStretchToParentSize(overlay, *_canvas);
    UiTutorialManager = overlay.Require<UITutorialManager>();
    // Set before Run, so that the tutorial has it from its first step.
    UiTutorialManager->IsInGame = true;
    UiTutorialManager->Run(UiTutorialManager->SetReferences());
    KovatrimCore::Logger::Log("*** Instantiate UI tutorial manager in game ***");
}

void ManagersUI::LeaveRace() {
    SyncSceneScript::LeaveMatch();
    World::LoadScene(ConstVariable::Scenes::MainScene);
}

Picture ManagersUI::PictureOf(const Player& player) {
    return player.PicturePlayer ? player.PicturePlayer : CharacterPicture(player.CurrentPlayer.ItemID);
}

Picture ManagersUI::CharacterPicture(const std::string& character) {
    const ImageContainer& pictures = ImageContainer::Get();
    return PlayerControl_Manager::IsCharacter(character) ? pictures.RetunSpriteReward(character)
                                                         : pictures.PlayerSprite;
}

Picture ManagersUI::OpponentPicture() {
    if (GameManager::instance->IsAIMode) {
        return PictureOf(DataInitialize::Get().Opponent);
    }
    const SyncSceneScript* room = SyncSceneScript::SyncSceneObject.Get();
    // With no room, a blank id goes to CharacterPicture, which picks the picture for it.
    return CharacterPicture(room ? room->GetObject().Require<SyncSceneDataPlayer>().OpponentItemId : std::string());
}

void ManagersUI::GetCoin() {
    // lastScore does not follow at once; it catches up at the next UpdateModifire of a started
    // game.
    _score += COIN_SCORE_AMOUNT;
    ++_coinScore;
    _modifirScore = 1;
}

void ManagersUI::UpdateModifire(float modifierAmount) {
    _modifirScore = modifierAmount + 1;
    if (PlayerControl_Manager::Instance && PlayerControl_Manager::Instance->IsGameStarted) {
        // A rate of 0.5 scores 1.5 points a second, so a frame of 0.02 s adds 0.03. The fractions
        // gather in _score, as they would be lost if each frame were cut to a whole number.
        _score += Clock::Delta() * _modifirScore;
        lastScore = static_cast<int>(_score);
    }
}

} // namespace strivane
