#pragma once

#include "platform/base/math.h"
#include "platform/base/service.h"

#include <memory>
#include <optional>
#include <string_view>

namespace strivane {

class Collider;
class ComponentRegistry;
class Volume;

struct RayHit {
    Collider* collider = nullptr;
    float distance = 0;
};

/// Knows where all live colliders are, moves the falling bodies, and reports contacts. The same calls always give the
/// same results, in the same order.
class Physics : public Service<Physics> {
public:
    Physics();
    ~Physics();

    static void RegisterComponents(ComponentRegistry& registry);

    /// The first collider, trigger or solid, that the line meets among the objects of this layer. One that the line
    /// starts inside does not count.
    static std::optional<RayHit> CastRay(const Vec3& from, const Vec3& to, std::string_view layer);

    /// For the engine: one fixed step, ending with the contact hooks.
    void Step();

private:
    friend class Collider;
    friend class CharacterController;
    friend class RigidBody;
    struct State;

    struct Walk {
        Vec3 displacement;
        bool grounded = false;
    };

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkStale(Volume& volume);
    /// Brings the stale volumes up to date with their objects.
    void Refresh();
    Walk Slide(Collider& character, const Vec3& displacement);
    void Launch(Collider& collider, const Vec3& velocity, const Vec3& spin);

    std::unique_ptr<State> _state;
};

} // namespace strivane
