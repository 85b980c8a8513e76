#include "platform/base/clock.h"

#include <algorithm>

namespace strivane {
namespace {

constexpr double kLongestGameFrame = 0.25;
/// kFixedStep without its rounding to a float, which would add up to a lost step now and then.
constexpr double kExactStep = 0.02;
static_assert(static_cast<float>(kExactStep) == Clock::kFixedStep);

} // namespace

void Clock::BeginFrame(double realSeconds) {
    const double gameSeconds = std::min(realSeconds, kLongestGameFrame) * _scale;
    ++_frame;
    _real += realSeconds;
    _game += gameSeconds;
    _unstepped += gameSeconds;
    _realDelta = static_cast<float>(realSeconds);
    _gameDelta = static_cast<float>(gameSeconds);
}

bool Clock::BeginFixedStep() {
    _inFixedStep = _scale > 0 && _unstepped >= kExactStep - kTimeTolerance;
    if (_inFixedStep) {
        _unstepped -= kExactStep;
        ++_step;
    }
    return _inFixedStep;
}

float Clock::StepFraction() const {
    return static_cast<float>(std::clamp(_unstepped / kExactStep, 0.0, 1.0));
}

} // namespace strivane
