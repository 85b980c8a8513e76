/*
 * Carries out the commands that set up a race or match, act within it or tell who is playing. Race
 * and Match lead into a scene and run a frame; Fire, Go and Warp work on the race that is there
 * and call ExpectRace before they touch its runners. All of them reach the game through its global
 * instances, and report what cannot be done as a CommandError, which the command loop answers
 * without ending the session.
 */
#include "race_commands.h"

#include "app/practice_race.h"
#include "backend/api_server.h"
#include "core/const_variable.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "platform/data/data_node.h"
#include "platform/scene/world.h"
#include "race/cameras.h"
#include "race/hud/race_hud.h"
#include "race/race_manager.h"
#include "race/runner/player_control.h"

#include <fmt/core.h>

namespace strivane {
namespace {

void ExpectRace() {
    // The order matters: the game manager is followed only once a race's own manager is known to
    // exist.
    if (!PlayerControl_Manager::Instance || !GameManager::instance->PlayerGO) {
        throw CommandError("there is no race");
    }
}

} // namespace

void Autopilot(Words& words, Stepper& stepper) {
    const std::string setting = words.Rest();
    // Any other word is refused before either copy of the setting changes, so the stepper's and
    // the game's stay alike.
    if (setting != "on" && setting != "off") {
        throw CommandError("the autopilot is on or off");
    }
    stepper.autopilot = setting == "on";
    SetAutopilot(stepper.autopilot);
}

void Race(Words& words, Stepper& stepper) try {
    PracticeRace race{.map = words.Word("the map")};
    if (!words.AtEnd()) {
        const std::string mode = words.Rest();
        if (mode != "endless" && mode != "daily") {
            throw CommandError("only 'endless' or 'daily' may follow the map");
        }
        // Without a second word the mode stays as PracticeRace sets it by default.
        race.mode = mode == "daily" ? Enums::GameMode::DailyEvent : Enums::GameMode::Endless;
    }
    Enter(race);
    stepper.Step();
} catch (const DataError& error) {
    // The command loop catches CommandError alone; left as it is, a DataError would end the whole
    // program.
    throw CommandError(error.what());
}

void Match(Words& words, Stepper& stepper) {
    if (World::SceneName() != ConstVariable::Scenes::MainScene) {
        throw CommandError("a match is entered from the menu");
    }
    GameManager& game = *GameManager::instance;
    game.inGameScene = words.Word("the map") == "Istanbul" ? Enums::Scean::Istanbul : Enums::Scean::Basic;
    const std::string mode = words.AtEnd() ? "online" : words.Word("the mode");
    if (mode == "online") {
        // The mode when no word follows the map; `online` may also be written out.
        game.GameMode = Enums::GameMode::Online;
    } else if (const API::Level* level = DataInitialize::Get().CurrentDailyLevel();
               mode == "daily" && level != nullptr) {
        game.GameMode = Enums::GameMode::DailyEvent;
        // `daily` gets here only while there is a current daily level. With none, the word falls
        // through to the error at the end of the chain.
        game.Level = *level;
    } else if (mode == "friend") {
        KovatrimAPIServer& server = *KovatrimAPIServer::instance;
        const std::string friendId = words.Word("the friend's id");
        game.GameMode = Enums::GameMode::Friend;
        // The id joins both players, the local one first: player `A1` and friend `B2` give
        // `A1_B2`.
        server.SelectedFriend = {.Id = server.PlayerId() + "_" + friendId, .PlayFapIdSender = friendId};
    } else {
        throw CommandError("only 'daily', or 'friend' and an id, may follow the map");
    }
    words.ExpectEnd();
    SoundManager::Get().StartVersusMusic();
    // The map, mode, level and friend are all in place by now, and the line has been read to its
    // end.
    World::LoadScene(ConstVariable::Scenes::SyncScean);
    stepper.Step();
}

void PrintPlayerId(Words& words, Stepper& /*stepper*/) {
    words.ExpectEnd();
    if (!KovatrimAPIServer::instance || KovatrimAPIServer::instance->PlayerId().empty()) {
        throw CommandError("nobody is logged in");
    }
    fmt::print("{}\n", KovatrimAPIServer::instance->PlayerId());
}

// Reads the whole line before it looks at the race, so a misspelt word is reported even when there
// is none. `fire Turbo opponent` makes the opponent's runner fire with false as the second
// argument; `fire Turbo` makes the player's fire with true.
void Fire(Words& words, Stepper& /*stepper*/) {
    const auto power = ParseEnum<Enums::PunchType>(words.Word("the power"));
    if (!power) {
        throw CommandError("there is no such power");
    }
    const std::string whose = words.AtEnd() ? "" : words.Rest();
    const bool byOpponent = whose == "opponent";
    if (!whose.empty() && !byOpponent) {
        throw CommandError("only 'opponent' may follow the power");
    }
    ExpectRace();
    const GameManager& game = *GameManager::instance;
    if (byOpponent && !game.OpponentGO) {
        throw CommandError("this race has no opponent");
    }
    // The bot fires as the bot, so that its powers take the bot's side of every rule.
    (byOpponent ? game.OpponentGO : game.PlayerGO)->Require<PlayerControl>().FirePower(*power, !byOpponent);
}

void Go(Words& words, Stepper& /*stepper*/) {
    ExpectRace();
    if (words.AtEnd()) {
        PlayerControl_Manager::Instance->IsRacing = true;
    } else if (words.Rest() == "countdown" && InGameOnlineUIScript::Instance) {
        InGameOnlineUIScript::Instance->Animation123();
    } else {
        throw CommandError("only 'countdown' may follow, in a race with an opponent");
    }
}

void Warp(Words& words, Stepper& stepper) {
    const double distance = words.Number("the distance");
    const double lead = words.NumberOr(0, "the opponent's lead");
    words.ExpectEnd();
    ExpectRace();
    const GameManager& game = *GameManager::instance;
    // The road runs towards negative z. With the player at z = -50, `warp 200` gives a leap of
    // -200 + 50 = -150 and so z = -200. It is worked out once, before the loop moves the player,
    // and the camera gets the same leap, which keeps its distance from the runner.
    const Vec3 leap{0, 0, -distance - game.PlayerGO->Position().z};
    // Another player's runner goes where that player's game says.
    const Handle<Object> bot = game.IsNetworkOnline() ? nullptr : game.OpponentGO;
    for (const Handle<Object> object : {game.PlayerGO, bot, {camera_monotring::Instance->GetObject()}}) {
        if (object) {
            object->SetPosition(object->Position() + leap);
        }
    }
    if (game.OpponentGO) {
        // Subtracting moves the opponent further along, as z falls down the road.
        game.OpponentGO->SetPosition(game.OpponentGO->Position() - Vec3(0, 0, lead));
    }
    stepper.Step();
}

} // namespace strivane
