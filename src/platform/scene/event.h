#pragma once

#include "platform/scene/handle.h"

#include <functional>
#include <memory>
#include <vector>

namespace strivane {

enum class ListenerId : std::uint32_t { None };

/// Listeners, called in the order in which they were added. A listener ends with its owner. While the event is being
/// raised a listener may be removed (it is not called any more) or added (it is called from the next raise on).
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    ListenerId Add(Owner owner, std::function<void(Args...)> call) {
        std::erase_if(_listeners, [](const auto& listener) { return !listener->owner; });
        const ListenerId id{++_added};
        _listeners.push_back(std::make_shared<Listener>(Listener{id, owner, std::move(call)}));
        return id;
    }

    void Remove(ListenerId id) {
        RemoveIf([&](const Listener& listener) { return listener.id == id; });
    }
    /// Removes all of the owner's listeners.
    void Remove(Owner owner) {
        RemoveIf([&](const Listener& listener) { return listener.owner == owner; });
    }
    void Clear() {
        RemoveIf([](const Listener&) { return true; });
    }

    void Raise(Args... args) const {
        // A copy, because a listener may change the list or even destroy the event.
        const auto listeners = _listeners;
        for (const auto& listener : listeners) {
            if (listener->owner) {
                listener->call(args...);
            }
        }
    }

private:
    struct Listener {
        ListenerId id;
        Owner owner;
        std::function<void(Args...)> call;
    };

    void RemoveIf(auto matches) {
        for (const auto& listener : _listeners) {
            if (matches(*listener)) {
                listener->owner = nullptr;
            }
        }
    }

    std::vector<std::shared_ptr<Listener>> _listeners;
    std::uint32_t _added = 0;
};

} // namespace strivane
