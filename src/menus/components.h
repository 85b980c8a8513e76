/*
 * Declares the function that adds the menus' component types to a registry.
 */
#pragma once

namespace strivane {

class ComponentRegistry;

void RegisterMenuComponents(ComponentRegistry& registry);

} // namespace strivane
