/*
 * Adds the advert screen, the network view and the sign-in dialog to the component registry that
 * the caller passes in, with one call.
 */
#include "platform/services/components.h"

#include "platform/scene/component_registry.h"
#include "platform/services/adverts.h"
#include "platform/services/network_view.h"
#include "platform/services/sign_in_dialog.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/text_input.h"

namespace strivane {

void RegisterServiceComponents(ComponentRegistry& registry) {
    registry.Add<AdvertScreen, NetworkView, SignInDialog>();
}

} // namespace strivane
