#pragma once

#include "platform/scene/component.h"

namespace strivane {

/// Says how the collider on its object moves. Kinematic: code moves it, and it looks for contacts. Otherwise, with
/// gravity on and a solid collider, it falls and tumbles; in every other case it rests where it is and costs nothing.
class RigidBody : public Component {
public:
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool isKinematic);
    bool UsesGravity() const { return gravity; }
    void SetGravity(bool usesGravity);
    float Mass() const { return mass; }

    /// Throws a falling body, in units and in radians a second.
    void Launch(const Vec3& velocity, const Vec3& spin);

private:
    void NoteChange() const;

    bool kinematic = false;
    bool gravity = true;
    float mass = 1;

    STRIVANE_FIELDS(RigidBody, kinematic, gravity, mass)
};

} // namespace strivane
