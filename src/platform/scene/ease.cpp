/*
 * Maps a share of time to a share of change. Eased settles both ends first, then picks a curve; an
 * Out curve is its In curve turned about, one minus the curve at the time left.
 */
#include "platform/scene/ease.h"

#include <cmath>
#include <numbers>

namespace strivane {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float InBack(float t) {
    // Overshoots by a tenth.
    constexpr float kPull = 1.70158f;
    // Lowest near t = 0.42, where it is about -0.1.
    return t * t * ((kPull + 1) * t - kPull);
}

/// A fall, then three hops, each half as long and a quarter as high as the one before.
float OutBounce(float t) {
    const float x = t * 2.75f;
    if (x < 1) {
        return x * x;
    }
    const float halfWidth = x < 2 ? 0.5f : (x < 2.5f ? 0.25f : 0.125f);
    // The distance from the middle of the hop. The hops span x = 1 to 2, 2 to 2.5 and 2.5 to 2.75,
    // with middles at 1.5, 2.25 and 2.625; at 2.25 the result is 1 - 0.0625 = 0.9375.
    const float fromPeak = x - (3 - 3 * halfWidth);
    return 1 - halfWidth * halfWidth + fromPeak * fromPeak;
}

} // namespace

float Eased(Ease ease, float t) {
    // Also makes the ends exact: the OutElastic formula would give about 1.0005 at t = 1.
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    const float left = 1 - t;
    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - left * left;
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - left * left * left;
    case Ease::InOutSine:
        return (1 - std::cos(kPi * t)) / 2;
    case Ease::InBack:
        return InBack(t);
    case Ease::OutBack:
        return 1 - InBack(left);
    case Ease::OutElastic:
        // Swings about 1 while fading: at t = 0.15 the cosine is -1 and the result about 1.35.
        return 1 - std::exp2(-10 * t) * std::cos(t * kPi / 0.15f);
    case Ease::OutBounce:
        return OutBounce(t);
    }
    return t;
}

} // namespace strivane
