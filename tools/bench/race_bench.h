#pragma once

#include "report.h"

namespace strivane::bench {

struct RaceOptions {
    /// Of game time; 0 for no endless run.
    int endlessMinutes = 60;
    /// Without it a race is drawn in runs of consecutive frames, spread over the whole course.
    bool everyFrame = false;
};

/// Races the bot against the autopilot on each map, drawn at 1280 x 720 and undrawn, and then runs endlessly.
Report MeasureRaces(const RaceOptions& options);

} // namespace strivane::bench
