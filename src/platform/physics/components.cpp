#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/component_registry.h"

namespace strivane {

void Physics::RegisterComponents(ComponentRegistry& registry) {
    registry.Add<BoxCollider, SphereCollider, CharacterController, RigidBody>();
}

} // namespace strivane
