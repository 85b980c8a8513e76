#pragma once

#include "report.h"

namespace strivane::bench {

/// Stands in the main menu, drawn at 1280 x 720, with the runner idling on its stage.
Report MeasureMenu();

} // namespace strivane::bench
