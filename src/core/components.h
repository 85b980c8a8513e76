/*
 * Declares the function that makes the core components known.
 */
#pragma once

namespace strivane {

class ComponentRegistry;

void RegisterCoreComponents(ComponentRegistry& registry);

} // namespace strivane
