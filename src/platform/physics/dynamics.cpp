#include "platform/physics/dynamics.h"

#include "platform/physics/rigid_body.h"

#include <algorithm>

namespace strivane {
namespace {

/// More than the Earth's: at the size of toys, true gravity looks like slow motion.
constexpr float kGravity = 16;
constexpr float kFriction = 0.8f;
constexpr float kBounce = 0.45f;
constexpr int kSolverRounds = 4;
constexpr int kPooledContacts = 256;
/// A body that lies this close to where the simulation left it has not been moved by anyone else.
constexpr float kUnmoved = 0.01f;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
    return info;
}

const Volume& VolumeOf(const btCollisionObject& body) {
    return *static_cast<const Volume*>(body.getUserPointer());
}

} // namespace

bool Dynamics::Filter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const Volume& first = VolumeOf(*static_cast<btCollisionObject*>(a->m_clientObject));
    const Volume& second = VolumeOf(*static_cast<btCollisionObject*>(b->m_clientObject));
    return (first.role == Volume::Role::Falling || second.role == Volume::Role::Falling) &&
           !first.collider.Ignores(second.collider);
}

Dynamics::Dynamics() : _configuration(SmallPools()) {
    _world.setGravity({0, -kGravity, 0});
    _world.setForceUpdateAllAabbs(false);
    _world.getSolverInfo().m_numIterations = kSolverRounds;
    _world.getPairCache()->setOverlapFilterCallback(&_filter);
}

Dynamics::~Dynamics() {
    for (const auto& [serial, body] : _bodies) {
        _world.removeRigidBody(body.get());
    }
}

void Dynamics::Recast(Volume& volume) {
    Remove(volume);
    if (volume.collider.IsTrigger()) {
        return;
    }
    const bool falls = volume.role == Volume::Role::Falling;
    const float mass = falls ? volume.collider.GetObject().Require<RigidBody>().Mass() : 0;
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &volume.BulletShape());
    volume.BulletShape().calculateLocalInertia(mass, info.m_localInertia);
    info.m_startWorldTransform = volume.PlacementFrom({});
    info.m_friction = kFriction;
    info.m_restitution = kBounce;

    btRigidBody& body = *(_bodies[volume.serial] = std::make_unique<btRigidBody>(info));
    body.setUserPointer(&volume);
    if (volume.role == Volume::Role::Carried) {
        body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setActivationState(DISABLE_DEACTIVATION);
    }
    _world.addRigidBody(&body);
    if (falls) {
        _falling.push_back(&body);
    }
}

void Dynamics::Follow(const Volume& volume) {
    if (volume.collider.IsTrigger()) {
        return;
    }
    btRigidBody& body = *_bodies.at(volume.serial);
    const btTransform placement = volume.PlacementFrom({});
    if (volume.role == Volume::Role::Carried) {
        // Bullet takes the speed with which it shoves from the difference of the two.
        body.setInterpolationWorldTransform(body.getWorldTransform());
        body.setWorldTransform(placement);
    } else if (volume.role == Volume::Role::Still ||
               placement.getOrigin().distance(body.getWorldTransform().getOrigin()) > kUnmoved) {
        body.setCenterOfMassTransform(placement);
        body.activate();
        _world.updateSingleAabb(&body);
    }
}

void Dynamics::Remove(const Volume& volume) {
    if (const auto removed = _bodies.extract(volume.serial)) {
        std::erase(_falling, removed.mapped().get());
        _world.removeRigidBody(removed.mapped().get());
    }
}

void Dynamics::Launch(const Volume& volume, const Vec3& velocity, const Vec3& spin) {
    if (volume.role == Volume::Role::Falling) {
        btRigidBody& body = *_bodies.at(volume.serial);
        body.setLinearVelocity(ToBullet(velocity));
        body.setAngularVelocity(ToBullet(spin));
        body.activate();
    }
}

void Dynamics::Step() {
    if (_falling.empty()) {
        return;
    }
    _world.stepSimulation(Clock::kFixedStep, 0);
    for (const btRigidBody* body : _falling) {
        if (body->isActive()) {
            VolumeOf(*body).WritePlacement(body->getWorldTransform());
        }
    }
}

} // namespace strivane
