/*
 * Declares the one call that enters the online components in a registry.
 */
#pragma once

namespace strivane {

class ComponentRegistry;

void RegisterOnlineComponents(ComponentRegistry& registry);

} // namespace strivane
