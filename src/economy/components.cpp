#include "economy/components.h"

#include "economy/economy_script.h"
#include "platform/scene/component_registry.h"

namespace strivane {

void RegisterEconomyComponents(ComponentRegistry& registry) {
    registry.Add<EconomyScript>();
}

} // namespace strivane
