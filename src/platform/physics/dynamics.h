#pragma once

#include "platform/physics/volume.h"

#include <btBulletDynamicsCommon.h>

#include <map>

namespace strivane {

/// Lets bodies fall and tumble among the solid volumes. It does no work while nothing is falling.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    /// Takes the volume in anew if it is solid, after its role or shape has changed.
    void Recast(Volume& volume);
    /// Follows a volume that something else has moved.
    void Follow(const Volume& volume);
    void Remove(const Volume& volume);
    void Launch(const Volume& volume, const Vec3& velocity, const Vec3& spin);

    /// Moves the objects of the falling volumes.
    void Step();

private:
    /// Keeps the pairs that ignore each other apart.
    struct Filter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    Filter _filter;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
    /// By the serial of their volumes.
    std::map<std::uint64_t, std::unique_ptr<btRigidBody>> _bodies;
    std::vector<btRigidBody*> _falling;
};

} // namespace strivane
