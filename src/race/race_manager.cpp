/*
 * Sets up a race when its scene is created: shared settings go to the GameManager first, then the
 * game mode decides which runners are made here. Endless makes the player alone, and an online or
 * daily race against a bot makes the bot and then the player; other modes make none at this point.
 * Both kinds of runner go through the same template lookup and lane draw. Disabling leaves the
 * match in the networked modes, and destruction clears the flags that other code reads through the
 * static instance.
 */
#include "race/race_manager.h"

#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "core/logger.h"
#include "online/match_room.h"
#include "platform/base/random.h"
#include "platform/scene/world.h"
#include "race/runner/bot_driver.h"
#include "race/runner/player_control.h"
#include "race/runner/touch_control.h"

#include <boost/algorithm/string/predicate.hpp>

#include <algorithm>

namespace strivane {
namespace {

using Enums::GameMode;
namespace Logger = KovatrimCore::Logger;

constexpr const char* kDefaultCharacter = "boy1";
constexpr int kTutorialLane = 1;
constexpr float kMusicFadeSeconds = 3;

} // namespace

bool PlayerControl_Manager::IsCharacter(const std::string& id) {
    // Both tests are needed: the id has to be a known item type, and a template has to exist under
    // its name, since an item type need not have one.
    return ParseEnum<Enums::TypeItem>(id) && World::HasTemplate("Prefab/" + id);
}

std::string PlayerControl_Manager::RunnerTemplate(const std::string& id) {
    return "Prefab/" + (IsCharacter(id) ? id : kDefaultCharacter);
}

bool PlayerControl_Manager::IsTutorialRace() {
    return GameManager::instance->IsInGameTutorial && DataInitialize::Get().SettingGame.IsTutorial;
}

void PlayerControl_Manager::OnCreated() {
    Instance = this;
    IsGameStarted = true;
    GameManager& game = *GameManager::instance;
    // Done before a runner is made, and in modes that make none here too, because the bot spaces
    // its lane rays by this value.
    game.LineDistance = LineDistance;

    if (game.GameMode == GameMode::DailyEvent) {
        if (const API::Level* level = DataInitialize::Get().CurrentDailyLevel()) {
            // Copied so that UseDailyPower can erase entries without touching the level held by
            // DataInitialize. With no current level, DailyLevel stays empty.
            DailyLevel = *level;
        }
    }
    if (game.GameMode == GameMode::Endless) {
        // An earlier race may have left these set, and the runner would wait for its opponent for ever.
        game.IsAIMode = false;
        game.IsOnline = false;
        InstantiatePlayer();
    } else if ((game.GameMode == GameMode::Online || game.GameMode == GameMode::DailyEvent) && game.IsOnline &&
               game.IsAIMode) {
        // Each runner that is made here takes itself for the player's, so that one comes last.
        InstanceAI();
        InstantiatePlayer();
    }
}

void PlayerControl_Manager::InstanceAI() {
    const std::string path = RunnerTemplate(DataInitialize::Get().Opponent.CurrentPlayer.ItemID);
    Logger::LogWarning("Opponent  name " + path);
    Object& bot = World::Instantiate(path);
    GameManager::instance->OpponentGO = bot;
    Logger::LogWarning("Opponent " + path + "was instancate  ");
    SetPlayerPos(bot);
    bot.SetName("Opponent");
    // The template carries both drivers, so the bot's is switched on and touch control off;
    // otherwise the local player's touches could steer the opponent.
    bot.Require<AI_Controler>().SetEnabled(true);
    bot.Require<mobileControlTuch>().SetEnabled(false);
}

void PlayerControl_Manager::InstantiatePlayer() {
    if (GameManager::instance->IsOffline()) {
        // Offline, whatever character was stored is dropped and the default one serves as both
        // name and item.
        GameManager::ResetPlayer();
        GameManager::Player.CurrentPlayer = {.DisplayName = kDefaultCharacter, .ItemID = kDefaultCharacter};
    } else {
        Logger::LogWarning("player name" + GameManager::Player.CurrentPlayer.ItemID);
    }
    Object& runner = World::Instantiate(RunnerTemplate(GameManager::Player.CurrentPlayer.ItemID));
    SetPlayerPos(runner);
    runner.SetName(GameManager::Player.CurrentPlayer.DisplayName);
}

void PlayerControl_Manager::SetPlayerPos(const Object& runner) {
    // The tutorial lane is fixed and is not entered in _usedLines; a drawn lane is.
    runner.Require<PlayerControl>().PlaceAtStart(IsTutorialRace() ? kTutorialLane : GetLineNumber());
}

// Draws again until the lane is new. If lane 2 is taken, a draw of 2 is thrown away and a draw of
// 0 is recorded and returned. The loop can end only while a lane is left, so it must not be called
// more often than there are lanes.
int PlayerControl_Manager::GetLineNumber() {
    for (;;) {
        const int lane = Random::Range(0, PlayerControl::kLanes);
        if (std::ranges::find(_usedLines, lane) == _usedLines.end()) {
            return _usedLines.emplace_back(lane);
        }
    }
}

void PlayerControl_Manager::UseDailyPower(bool isPlayer, Enums::TypeItem item) {
    const auto removeFrom = [&](auto& arms) {
        // Names are compared without regard to case. Only the first match is erased, so a power
        // listed twice keeps its second entry, and a power that is not listed changes nothing.
        const auto isIt = [&](const auto& entry) { return boost::iequals(entry.Name, NameOf(item)); };
        if (const auto found = std::ranges::find_if(arms, isIt); found != arms.end()) {
            arms.erase(found);
        }
    };
    isPlayer ? removeFrom(DailyLevel.Arms_Player) : removeFrom(DailyLevel.Arms_AI);
}

void PlayerControl_Manager::FaddingInSoundStartingGame() const {
    MainAudioInGame->volume = 0;
    tween::Volume(*MainAudioInGame, InGameVolume, kMusicFadeSeconds);
}

void PlayerControl_Manager::OnDisabled() {
    // The GameManager may already be gone when the scene is torn down; the mode then counts as
    // None and no match is left.
    const GameMode mode = GameManager::instance ? GameManager::instance->GameMode : GameMode::None;
    if (mode == GameMode::Friend || mode == GameMode::Online) {
        SyncSceneScript::LeaveMatch();
    }
}

void PlayerControl_Manager::OnDestroyed() {
    IsGameStarted = false;
    IsRacing = false;
}

} // namespace strivane
