/*
 * Declares the call that puts the services' component types into a registry.
 */
#pragma once

namespace strivane {

class ComponentRegistry;

void RegisterServiceComponents(ComponentRegistry& registry);

} // namespace strivane
