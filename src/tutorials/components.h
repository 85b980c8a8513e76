/*
 * Declares the registration of the tutorials' components, needing no more than the registry's
 * name.
 */
#pragma once

namespace strivane {

class ComponentRegistry;

void RegisterTutorialComponents(ComponentRegistry& registry);

} // namespace strivane
