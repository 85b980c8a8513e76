#include "tutorials/components.h"

#include "platform/scene/component_registry.h"
#include "tutorials/overlay_tutorial.h"
#include "tutorials/race_tutorial.h"

namespace strivane {

void RegisterTutorialComponents(ComponentRegistry& registry) {
    registry.Add<InGameTutorialManager, UITutorialManager>();
}

} // namespace strivane
