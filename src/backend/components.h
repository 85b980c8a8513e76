/*
 * Declares the registration call; the forward declaration spares its users the registry's header.
 */
#pragma once

namespace strivane {

class ComponentRegistry;

void RegisterBackendComponents(ComponentRegistry& registry);

} // namespace strivane
