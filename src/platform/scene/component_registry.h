#pragma once

#include "platform/scene/references.h"

#include <map>
#include <typeindex>

namespace strivane {

/// What the engine knows of a component class.
struct ComponentType {
    std::string name;
    std::unique_ptr<Component> (*make)();
    void (*read)(const DataNode& fields, Component& component);
    void (*copy)(const Component& from, Component& to, const Twins& twins);
    bool hasFrameHook;
    bool hasFixedStepHook;
};

/// The component classes that data may name. Each folder lists its own in a components.cpp, the one file that pays
/// for compiling their readers.
class ComponentRegistry {
public:
    /// Data names the component as its class is named, without the namespace.
    template <std::derived_from<Component>... Ts>
    void Add() {
        (Insert(typeid(Ts), Describe<Ts>()), ...);
    }

    const ComponentType* Find(std::string_view name) const;
    const ComponentType& Of(const std::type_info& type) const;

private:
    template <class T>
    static ComponentType Describe() {
        // A hook that is private or overridden fails these tests; one that is inherited from Component passes.
        using Inherited = void (Component::*)();
        return {.make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                .read =
                    [](const DataNode& fields, Component& component) {
                        ReadFields(fields, static_cast<T&>(component), &component.GetObject());
                    },
                .copy = &CopyFields<T>,
                .hasFrameHook = !requires {requires std::same_as<decltype(&T::OnFrame), Inherited>;
    }
    , .hasFixedStepHook = !requires { requires std::same_as<decltype(&T::OnFixedStep), Inherited>; },
};
} // namespace strivane

template <class T>
static void CopyFields(const Component& from, Component& to, const Twins& twins) {
    if constexpr (DescribedRecord<T>) {
        ForEachField<T>([&](std::string_view, auto field) {
            auto& value = static_cast<T&>(to).*field;
            value = static_cast<const T&>(from).*field;
            PointIntoCopy(value, twins);
        });
    }
}

void Insert(const std::type_info& id, ComponentType type);

std::map<std::type_index, ComponentType> _types;
std::map<std::string, const ComponentType*, std::less<>> _byName;
}
;

} // namespace strivane
