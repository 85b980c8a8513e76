#pragma once

#include "platform/data/read_data.h"
#include "platform/scene/component.h"

#include <unordered_map>

// How fields that refer to objects are read from data and carried into copies.

namespace strivane {

/// The object that a reference written on `scope` means: "." is the object itself, ".." its parent, and any other text
/// the end of the path of an object that `suits`, looked for below the object, then below its parent, and so on.
Object& ResolveReference(const DataNode& node, ReadScope scope, bool (*suits)(const Object&));

template <class T>
void ReadData(const DataNode& node, Handle<T>& handle, ReadScope scope) {
    if (node.AsText().empty()) {
        handle = nullptr;
    } else if constexpr (std::same_as<T, Object>) {
        handle = ResolveReference(node, scope, [](const Object&) { return true; });
    } else {
        const auto hasComponent = [](const Object& object) { return object.Get<T>() != nullptr; };
        handle = ResolveReference(node, scope, hasComponent).template Get<T>();
    }
}

/// For each object and component of a tree, its twin in the copy.
using Twins = std::unordered_map<const Entity*, Entity*>;

template <class T>
void PointIntoCopy(Handle<T>& handle, const Twins& twins) {
    if (const auto twin = twins.find(Entity::Find(handle.Id())); twin != twins.end()) {
        handle = static_cast<T*>(twin->second);
    }
}

template <class T>
void PointIntoCopy(T& value, const Twins& twins) {
    if constexpr (DescribedRecord<T>) {
        ForEachField<T>([&](std::string_view, auto field) { PointIntoCopy(value.*field, twins); });
    } else if constexpr (requires { typename T::mapped_type; }) {
        for (auto& entry : value) {
            PointIntoCopy(entry.second, twins);
        }
    } else if constexpr (requires { requires std::is_class_v<std::remove_reference_t<decltype(*value.data())>>; }) {
        for (auto& item : value) {
            PointIntoCopy(item, twins);
        }
    } else if constexpr (requires { value.has_value(); }) {
        if (value) {
            PointIntoCopy(*value, twins);
        }
    }
}

} // namespace strivane
