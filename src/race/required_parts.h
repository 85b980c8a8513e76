#pragma once

#include "platform/data/data_node.h"
#include "platform/scene/object.h"

// For OnLoaded: the parts that a template must have. A missing one is a DataError, which the content check reports.

namespace strivane {

inline Object& RequiredChild(const Object& parent, std::string_view path) {
    Object* child = parent.Find(path);
    if (child == nullptr) {
        throw DataError(parent.Path() + " lacks the child " + std::string(path));
    }
    return *child;
}

template <class T>
T& RequiredComponent(const Object& object, std::string_view name) {
    T* component = object.Get<T>();
    if (component == nullptr) {
        throw DataError(object.Path() + " lacks its " + std::string(name));
    }
    return *component;
}

} // namespace strivane
