#pragma once

#include "core/enums.h"

#include <string>

namespace strivane {

/// A race without the menus, the match room or a server before it, for tools and tests.
struct PracticeRace {
    /// "Game" or "Istanbul".
    std::string map = "Game";
    /// Online and DailyEvent are raced against the bot; Endless alone.
    Enums::GameMode mode = Enums::GameMode::Online;
};

/// Makes what the start-up would have left for a new player, unless it is there.
void MakeLongLivedObjects();

/// Loads the race at once, between frames, with the game's long-lived objects if they are missing. The runners stand
/// at the start until `IsRacing` is set. Throws a DataError when the map does not load.
void Enter(const PracticeRace& race);

/// Lets the bot driver steer the local runner, if there is one.
void SetAutopilot(bool on);

} // namespace strivane
