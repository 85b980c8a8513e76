/*
 * Declares the economy's registration call; a forward-declared registry suffices for it.
 */
#pragma once

namespace strivane {

class ComponentRegistry;

void RegisterEconomyComponents(ComponentRegistry& registry);

} // namespace strivane
