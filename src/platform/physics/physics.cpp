#include "platform/physics/physics.h"

#include "platform/physics/contact_log.h"
#include "platform/physics/dynamics.h"
#include "platform/physics/volume_tree.h"

#include <algorithm>
#include <cmath>

namespace strivane {
namespace {

/// Ground whose normal is at least this upright can be stood on.
constexpr float kWalkable = 0.7f;
/// A character moves by at most this share of its radius at a time, so that its core never enters anything.
constexpr float kStride = 0.9f;
constexpr int kMostStrides = 64;

bool MayMeet(const Volume& a, const Volume& b) {
    return a.carrier != b.carrier && !a.collider.Ignores(b.collider);
}

/// Changes the shift so that the body is inside none of the others, and says whether it then stands on ground.
bool PushClear(const Volume& body, const std::vector<const Volume*>& others, Vec3& shift) {
    bool grounded = false;
    bool isAgainstWall = false;
    // The ground comes first, or the edge of the next slab of a road would be a wall to a body that has sunk into this
    // one. It lifts straight up, so that nobody slips down a slope or loses speed on it.
    for (const Volume* other : others) {
        const auto [distance, normal] = body.SeparationFrom(*other, shift);
        if (normal.y < kWalkable) {
            isAgainstWall |= distance < 0;
        } else if (distance <= Volume::kSkin) {
            shift.y -= std::min(distance, 0.0f) / normal.y;
            grounded = true;
        }
    }
    if (isAgainstWall) {
        for (const Volume* other : others) {
            const auto [distance, normal] = body.SeparationFrom(*other, shift);
            shift -= normal * std::min(distance, 0.0f);
        }
    }
    return grounded;
}

} // namespace

struct Physics::State {
    VolumeTree tree;
    Dynamics dynamics;
    ContactLog contacts;
    std::vector<Volume*> stale;
    /// The volumes that look for contacts.
    std::vector<Volume*> moving;
    std::vector<const Volume*> inTheWay;
    std::uint64_t volumesMade = 0;
};

Physics::Physics() : _state(std::make_unique<State>()) {}
Physics::~Physics() = default;

std::optional<RayHit> Physics::CastRay(const Vec3& from, const Vec3& to, std::string_view layer) {
    Get().Refresh();
    const Bounds reach{glm::min(from, to), glm::max(from, to)};
    std::optional<RayHit> first;
    Get()._state->tree.Near(reach, [&](const Volume& volume) {
        if (volume.collider.GetObject().Layer() != layer) {
            return;
        }
        if (const auto share = volume.Entry(from, to)) {
            const float distance = *share * glm::distance(from, to);
            if (!first || distance < first->distance) {
                first = {&volume.collider, distance};
            }
        }
    });
    return first;
}

void Physics::Step() {
    State& s = *_state;
    Refresh();
    s.dynamics.Step();
    Refresh();
    for (const Volume* volume : s.moving) {
        s.tree.Near(volume->GetBounds().Grown(Volume::kSkin), [&](const Volume& other) {
            if (MayMeet(*volume, other) && volume->Touches(other)) {
                s.contacts.Note(volume->collider, volume->serial, other.collider, other.serial);
            }
        });
    }
    s.contacts.Report();
}

void Physics::Add(Collider& collider) {
    collider._volume = std::make_unique<Volume>(collider, ++_state->volumesMade);
    MarkStale(*collider._volume);
}

void Physics::Remove(Collider& collider) {
    const std::unique_ptr<Volume> volume = std::move(collider._volume);
    _state->tree.Remove(*volume);
    _state->dynamics.Remove(*volume);
    std::erase(_state->moving, volume.get());
    if (volume->isStale) {
        std::erase(_state->stale, volume.get());
    }
}

void Physics::MarkStale(Volume& volume) {
    if (!std::exchange(volume.isStale, true)) {
        _state->stale.push_back(&volume);
    }
}

void Physics::Refresh() {
    State& s = *_state;
    for (Volume* volume : s.stale) {
        volume->isStale = false;
        const bool hasNewRole = volume->roleIsStale;
        if (hasNewRole) {
            volume->ReadRole();
            std::erase(s.moving, volume);
            if (volume->role != Volume::Role::Still) {
                s.moving.push_back(volume);
            }
        }
        if (volume->ReadPlacement() || hasNewRole) {
            s.dynamics.Recast(*volume);
        } else {
            s.dynamics.Follow(*volume);
        }
        s.tree.Place(*volume);
    }
    s.stale.clear();
    s.tree.Balance();
}

Physics::Walk Physics::Slide(Collider& character, const Vec3& displacement) {
    Refresh();
    const Volume& body = *character._volume;
    const float length = glm::length(displacement);
    std::vector<const Volume*>& inTheWay = _state->inTheWay;
    inTheWay.clear();
    const Bounds reach = body.GetBounds().Grown(length + Volume::kSkin);
    _state->tree.Near(reach, [&](const Volume& other) {
        if (!other.collider.IsTrigger() && other.role != Volume::Role::Falling && MayMeet(body, other) &&
            reach.Meets(other.GetBounds())) {
            inTheWay.push_back(&other);
        }
    });

    const float radius = body.BulletShape().getMargin();
    const auto strides = static_cast<int>(std::clamp<float>(std::ceil(length / (kStride * radius)), 1, kMostStrides));
    Walk walk;
    for (int stride = 0; stride < strides; ++stride) {
        walk.displacement += displacement / static_cast<float>(strides);
        walk.grounded = PushClear(body, inTheWay, walk.displacement) && displacement.y <= 0;
    }
    return walk;
}

void Physics::Launch(Collider& collider, const Vec3& velocity, const Vec3& spin) {
    if (collider._volume) {
        Refresh();
        _state->dynamics.Launch(*collider._volume, velocity, spin);
    }
}

} // namespace strivane
