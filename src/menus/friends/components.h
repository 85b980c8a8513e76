/*
 * Declares the one call that registers the friends screens' component types.
 */
#pragma once

namespace strivane {

class ComponentRegistry;

void RegisterFriendScreens(ComponentRegistry& registry);

} // namespace strivane
