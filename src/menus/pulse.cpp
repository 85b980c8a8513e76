#include "menus/pulse.h"

#include "platform/scene/tween.h"

namespace strivane {
namespace {

constexpr float kSecondsEachWay = 0.5f;
/// Odd, so that the last one is outward.
constexpr int kSteps = 15;

} // namespace

void ScalebigbongScript::OnStart() {
    tween::Scale(GetObject(), Vec3(ScaleSize, ScaleSize, GetObject().LocalScale().z), kSecondsEachWay)
        .Loop(isInfinity ? Tween::kForever : kSteps, LoopMode::BackAndForth)
        .InRealTime();
}

} // namespace strivane
