#pragma once

#include "report.h"

namespace strivane::bench {

/// Races the bot against the autopilot on each map, drawn at 1280 x 720 and undrawn, and then runs endlessly for so
/// many minutes of game time.
Report MeasureRaces(int endlessMinutes);

} // namespace strivane::bench
