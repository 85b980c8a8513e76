/*
 * Declares one registration function, with the registry's type merely forward-declared.
 */
#pragma once

namespace strivane {

class ComponentRegistry;

void RegisterLocalisationComponents(ComponentRegistry& registry);

} // namespace strivane
