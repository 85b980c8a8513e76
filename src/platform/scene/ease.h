#pragma once

#include "wire/describe.h"

namespace strivane {

/// The shape of a change over time. "In" starts gently, "Out" ends gently; Back and Elastic overshoot.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutSine,
    InBack,
    OutBack,
    OutElastic,
    OutBounce
};
STRIVANE_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutSine, InBack, OutBack, OutElastic,
              OutBounce)

/// How much of the change is made after the share `t` (0..1) of its time: 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

} // namespace strivane
