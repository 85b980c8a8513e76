#include "platform/physics/contact_log.h"

#include <algorithm>

namespace strivane {
namespace {

using Hook = void (Component::*)(Collider&);

void Tell(const Collider& collider, Collider& other, Hook hook) {
    // By index, because a hook may add a component.
    const auto& components = collider.GetObject().Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (components[i]->IsLive()) {
            (*components[i].*hook)(other);
        }
    }
}

void TellBoth(Collider& first, Collider& second, Hook hook) {
    Tell(first, second, hook);
    Tell(second, first, hook);
}

} // namespace

void ContactLog::Note(Collider& a, std::uint64_t serialA, Collider& b, std::uint64_t serialB) {
    if (serialA > serialB) {
        Note(b, serialB, a, serialA);
    } else {
        _now.push_back({{serialA, serialB}, a, b, a.IsTrigger() || b.IsTrigger()});
    }
}

void ContactLog::Report() {
    std::ranges::sort(_now, {}, &Contact::serials);
    _now.erase(std::ranges::unique(_now, {}, &Contact::serials).begin(), _now.end());
    const auto holds = [](const std::vector<Contact>& contacts, const Contact& contact) {
        return std::ranges::binary_search(contacts, contact.serials, {}, &Contact::serials);
    };

    for (const Contact& contact : _before) {
        if (contact.isTrigger && contact.first && contact.second && !holds(_now, contact)) {
            TellBoth(*contact.first, *contact.second, &Component::OnTriggerExit);
        }
    }
    for (const Contact& contact : _now) {
        // An earlier hook may have switched either off.
        if (!contact.first->IsLive() || !contact.second->IsLive()) {
            continue;
        }
        const bool isNew = !holds(_before, contact);
        if (contact.isTrigger) {
            TellBoth(*contact.first, *contact.second, isNew ? &Component::OnTriggerEnter : &Component::OnTriggerStay);
        } else if (isNew) {
            TellBoth(*contact.first, *contact.second, &Component::OnCollisionEnter);
        }
    }
    _before.swap(_now);
    _now.clear();
}

} // namespace strivane
