#pragma once

#include "platform/base/service.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace strivane {

/// Names a slot and one of its tenants. Generation 0 is never given out, so the default id names nothing.
struct EntityId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    friend auto operator<=>(const EntityId&, const EntityId&) = default;
};

/// Anything that a handle can refer to: objects, components, and whatever else wants to own listeners or callbacks.
/// Main thread only.
class Entity {
public:
    Entity();
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    EntityId Id() const { return _id; }

    static Entity* Find(EntityId id) {
        return id.index < _slots.size() && _slots[id.index].generation == id.generation ? _slots[id.index].entity
                                                                                        : nullptr;
    }

private:
    struct Slot {
        Entity* entity;
        std::uint32_t generation;
    };
    static constinit inline std::vector<Slot> _slots;
    static constinit inline std::vector<std::uint32_t> _freeSlots;

    EntityId _id;
};

/// A reference that reads as empty once its target is destroyed. Using an empty one stops the program with a message
/// that names the type. T may be incomplete where the handle is only stored, copied or tested.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _id(target != nullptr ? static_cast<const Entity*>(target)->Id() : EntityId{}) {}
    Handle(T& target) : Handle(&target) {}
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Handle(const Handle<Derived>& other) : _id(other.Id()) {}

    /// The target, or null.
    T* Get() const { return static_cast<T*>(Entity::Find(_id)); }
    explicit operator bool() const { return Entity::Find(_id) != nullptr; }

    T& operator*() const {
        T* target = Get();
        if (target == nullptr) {
            PanicOverType("an empty handle to ", typeid(T), " is used");
        }
        return *target;
    }
    T* operator->() const { return &**this; }

    EntityId Id() const { return _id; }

    /// All empty handles are equal. Either side may also be a pointer or a reference.
    friend bool operator==(const Handle& a, const Handle& b) { return Entity::Find(a._id) == Entity::Find(b._id); }

private:
    EntityId _id;
};

/// Whoever a callback belongs to, usually `this`. The callback is dropped once its owner is gone.
using Owner = Handle<const Entity>;

} // namespace strivane
