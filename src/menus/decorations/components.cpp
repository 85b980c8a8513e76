/*
 * Hands the registry ten decoration component types in two batches, both those that play once and
 * those that repeat, and keeps no state of its own.
 */
#include "menus/decorations/components.h"

#include "menus/decorations/entrances.h"
#include "menus/decorations/loops.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/image.h"

namespace strivane {

void RegisterDecorations(ComponentRegistry& registry) {
    registry.Add<RotateReadyScript, AnimationFireAndSmoke, AnimationNotificationVS, AnimationShine, AnimationStare>();
    registry
        .Add<MoveSeaAnimation, AnimationChallenge, AnimationResultMatch, FixingWindowsUI, MoveAirplaneAndSubMarine>();
}

} // namespace strivane
