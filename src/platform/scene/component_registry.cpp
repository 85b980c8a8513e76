/*
 * Keeps one ComponentType for each class, found by C++ type or by the bare class name that data
 * uses. Insert fills both maps, and the name map points into the type map, whose nodes stay put as
 * it grows.
 */
#include "platform/scene/component_registry.h"

#include <boost/core/demangle.hpp>

namespace strivane {

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    const auto found = _byName.find(name);
    return found != _byName.end() ? found->second : nullptr;
}

const ComponentType& ComponentRegistry::Of(const std::type_info& type) const {
    const auto found = _types.find(type);
    if (found == _types.end()) {
        PanicOverType("the component ", type, " is not registered");
    }
    return found->second;
}

void ComponentRegistry::Insert(const std::type_info& id, ComponentType type) {
    const std::string qualified = boost::core::demangle(id.name());
    // "strivane::Door" becomes "Door"; without a colon, rfind gives npos, which plus 1 wraps to 0
    // and keeps the whole name.
    type.name = qualified.substr(qualified.rfind(':') + 1);
    const auto [entry, isNew] = _types.emplace(id, std::move(type));
    // Adding the same class again changes nothing; two classes that share a bare name stop the
    // program.
    if (isNew && !_byName.emplace(entry->second.name, &entry->second).second) {
        PanicOverType("the component ", id, " has the name of another");
    }
}

} // namespace strivane
