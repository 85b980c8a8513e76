/*
 * Adds the economy's component classes to the registry that the caller passes in; Add takes them
 * as template arguments, so their headers are included here.
 */
#include "economy/components.h"

#include "economy/economy_script.h"
#include "economy/reward_popup.h"
#include "economy/reward_preview.h"
#include "economy/starter_gift.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace strivane {

void RegisterEconomyComponents(ComponentRegistry& registry) {
    registry.Add<EconomyScript>();
    registry.Add<GiftItem, YouWillGetUIScript, RewardsUIScript, ClamItemScript, StartUpUI>();
}

} // namespace strivane
