/*
 * Declares the one call that registers the menu decorations' component types.
 */
#pragma once

namespace strivane {

class ComponentRegistry;

void RegisterDecorations(ComponentRegistry& registry);

} // namespace strivane
