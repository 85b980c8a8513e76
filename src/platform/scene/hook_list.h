#pragma once

#include "platform/scene/component.h"

namespace strivane {

/// The live components that have one of the repeating hooks, in the order in which they were made. Components without
/// the hook are never listed, so a scene of thousands costs only what its few busy ones do.
class HookList {
public:
    void Add(Component& component);
    /// Calls the hook of each listed component that is live and started. A hook may add to the list.
    void Run(void (Component::*hook)());

private:
    void Tidy();

    std::vector<Handle<Component>> _components;
    bool _untidy = false;
};

} // namespace strivane
