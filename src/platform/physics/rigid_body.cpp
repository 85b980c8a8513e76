#include "platform/physics/rigid_body.h"

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace strivane {

void RigidBody::SetKinematic(bool isKinematic) {
    if (std::exchange(kinematic, isKinematic) != isKinematic) {
        NoteChange();
    }
}

void RigidBody::SetGravity(bool usesGravity) {
    if (std::exchange(gravity, usesGravity) != usesGravity) {
        NoteChange();
    }
}

void RigidBody::Launch(const Vec3& velocity, const Vec3& spin) {
    if (Collider* collider = GetObject().Get<Collider>()) {
        Physics::Get().Launch(*collider, velocity, spin);
    }
}

void RigidBody::NoteChange() const {
    for (Collider* collider : GetObject().GetAll<Collider>()) {
        collider->NoteChange();
    }
}

} // namespace strivane
