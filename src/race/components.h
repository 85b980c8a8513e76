/*
 * Declares the one call that registers the race's component types.
 */
#pragma once

namespace strivane {

class ComponentRegistry;

void RegisterRaceComponents(ComponentRegistry& registry);

} // namespace strivane
