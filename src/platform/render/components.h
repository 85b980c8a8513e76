/*
 * Lets render components be registered without including their own headers.
 */
#pragma once

namespace strivane {

class ComponentRegistry;

void RegisterRenderComponents(ComponentRegistry& registry);

} // namespace strivane
