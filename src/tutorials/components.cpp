#include "tutorials/components.h"

#include "platform/scene/component_registry.h"
#include "tutorials/overlay_tutorial.h"

namespace strivane {

void RegisterTutorialComponents(ComponentRegistry& registry) {
    registry.Add<UITutorialManager>();
}

} // namespace strivane
