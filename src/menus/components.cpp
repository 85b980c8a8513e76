#include "menus/components.h"

#include "core/panels/message_ui.h"
#include "menus/animation_messages.h"
#include "menus/header_ui.h"
#include "menus/main_ui.h"
#include "platform/scene/component_registry.h"

namespace strivane {

void RegisterMenuComponents(ComponentRegistry& registry) {
    registry.Add<MainUIScript, HeaderUI, AnimationMessages>();
}

} // namespace strivane
