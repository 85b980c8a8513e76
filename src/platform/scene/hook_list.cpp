/*
 * Calls one hook on the listed components in order of their serials. Add only appends and marks
 * the list untidy; the next Run drops dead entries, sorts and removes duplicates before it calls
 * anything.
 */
#include "platform/scene/hook_list.h"

#include <algorithm>

namespace strivane {

void HookList::Add(Component& component) {
    _components.emplace_back(component);
    _untidy = true;
}

void HookList::Run(void (Component::*hook)()) {
    if (std::exchange(_untidy, false)) {
        Tidy();
    }
    // The count is fixed and the entries are indexed because a hook may append, which can move the
    // vector's storage; newcomers wait for the next Run.
    for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
        Component* component = _components[i].Get();
        if (component == nullptr || !component->_live) {
            _untidy = true;
        } else if (component->_started) {
            (component->*hook)();
        }
    }
}

void HookList::Tidy() {
    std::erase_if(_components, [](Handle<Component> component) { return !component || !component->_live; });
    std::ranges::sort(_components, {}, [](Handle<Component> component) { return component->_serial; });
    // A component may have been added twice; sorting by serial has put its entries side by side,
    // as unique needs.
    _components.erase(std::unique(_components.begin(), _components.end()), _components.end());
}

} // namespace strivane
