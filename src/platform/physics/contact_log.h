#pragma once

#include "platform/physics/collider.h"

#include <utility>
#include <vector>

namespace strivane {

/// Turns the pairs that touch in each step into the enter, stay and exit hooks.
class ContactLog {
public:
    /// The serials order the hooks. A pair may be noted twice, either way round.
    void Note(Collider& a, std::uint64_t serialA, Collider& b, std::uint64_t serialB);
    /// Ends the step: first the pairs that have parted, then those that touch.
    void Report();

private:
    struct Contact {
        std::pair<std::uint64_t, std::uint64_t> serials;
        Handle<Collider> first;
        Handle<Collider> second;
        bool isTrigger = false;
    };

    std::vector<Contact> _before;
    std::vector<Contact> _now;
};

} // namespace strivane
