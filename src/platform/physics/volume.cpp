#include "platform/physics/volume.h"

#include "platform/physics/rigid_body.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btSubSimplexConvexCast.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>

namespace strivane {
namespace {

using Kind = Collider::Shape::Kind;

constexpr float kTiny = 1e-4f;

std::unique_ptr<btConvexInternalShape> MakeBulletShape(const Collider::Shape& shape) {
    const Vec3 half = glm::max(shape.halfSize, kTiny);
    if (shape.kind == Kind::Box) {
        return std::make_unique<btBoxShape>(ToBullet(half));
    }
    return std::make_unique<btCapsuleShape>(half.x, 2 * (half.y - half.x));
}

/// An upright capsule against a box that is square to the world. A road is such a box, and so long that the general
/// method would be both slower and visibly less exact. Nothing when the capsule's core is inside the box.
std::optional<Separation> CapsuleFromBox(const Vec3& centre, const Vec3& halfSize, const Bounds& box) {
    const float core = halfSize.y - halfSize.x;
    const Vec3 onBox = glm::clamp(centre, box.low, box.high);
    const Vec3 onCore{centre.x, std::clamp(onBox.y, centre.y - core, centre.y + core), centre.z};
    const float distance = glm::distance(onCore, onBox);
    if (distance < kTiny) {
        return std::nullopt;
    }
    return Separation{distance - halfSize.x, (onCore - onBox) / distance};
}

} // namespace

void Volume::ReadRole() {
    roleIsStale = false;
    role = Role::Still;
    carrier = nullptr;
    for (const Object* object = &collider.GetObject(); object != nullptr && !carrier; object = object->Parent()) {
        if (const auto* character = object->Get<CharacterController>()) {
            carrier = character;
            role = Role::Carried;
        } else if (const auto* body = object->Get<RigidBody>()) {
            carrier = body;
            if (body->IsKinematic()) {
                role = Role::Carried;
            } else if (body->UsesGravity() && !collider.IsTrigger() && object->Get<Collider>() == &collider) {
                role = Role::Falling;
            }
        }
    }
}

bool Volume::ReadPlacement() {
    const Mat4& world = collider.GetObject().WorldMatrix();
    _centre = TransformPoint(world, collider.Center());

    const Vec3 scale = glm::max(Vec3(glm::length(world[0]), glm::length(world[1]), glm::length(world[2])), kTiny);
    const Vec3 x = Vec3(world[0]) / scale.x;
    const Vec3 y = Vec3(world[1]) / scale.y;
    const Vec3 z = Vec3(world[2]) / scale.z;
    _axes.setValue(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
    const Vec3 spread = glm::abs(x) + glm::abs(y) + glm::abs(z);
    _isSquare = spread.x + spread.y + spread.z < 3 + kTiny;

    // Turning an object wobbles the last digits of its scale, which is no reason for a new shape.
    if (glm::distance(scale, _scale) > kTiny) {
        _scale = scale;
    }
    const Collider::Shape shape = collider.ShapeAt(_scale);
    const bool isNew = !_bulletShape || shape != _shape;
    if (isNew) {
        _shape = shape;
        _bulletShape = MakeBulletShape(shape);
    }

    const Vec3& half = shape.halfSize;
    const Vec3 reach = glm::abs(x) * half.x + glm::abs(y) * half.y + glm::abs(z) * half.z;
    _bounds = {_centre - reach, _centre + reach};
    return isNew;
}

void Volume::WritePlacement(const btTransform& placement) const {
    const btQuaternion turn = placement.getRotation();
    const Quat rotation(turn.w(), turn.x(), turn.y(), turn.z());
    collider.GetObject().SetRotation(rotation);
    collider.GetObject().SetPosition(FromBullet(placement(ToBullet(-collider.Center() * _scale))));
}

btTransform Volume::PlacementFrom(const Vec3& origin) const {
    return btTransform(_axes, ToBullet(_centre - origin));
}

bool Volume::IsUprightCapsule() const {
    return _shape.kind == Kind::Capsule && _axes[1][1] > 1 - kTiny;
}

Separation Volume::SeparationFrom(const Volume& other, const Vec3& shift) const {
    if (IsUprightCapsule() && other.IsSquareBox()) {
        const Bounds box{other._bounds.low - _centre, other._bounds.high - _centre};
        if (const auto separation = CapsuleFromBox(shift, _shape.halfSize, box)) {
            return *separation;
        }
    }
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector detector(_bulletShape.get(), other._bulletShape.get(), &simplex, &depth);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = btTransform(_axes, ToBullet(shift));
    input.m_transformB = other.PlacementFrom(_centre);
    btPointCollector closest;
    detector.getClosestPoints(input, closest, nullptr);
    // Only shapes that lie exactly on one another have no answer.
    return closest.m_hasResult ? Separation{closest.m_distance, FromBullet(closest.m_normalOnBInWorld)}
                               : Separation{-kSkin, kRight};
}

bool Volume::Touches(const Volume& other) const {
    if (!_bounds.Grown(kSkin).Meets(other._bounds)) {
        return false;
    }
    if (IsSquareBox()) {
        return other.IsSquareBox() || other.SeparationFrom(*this, {}).distance <= kSkin;
    }
    return SeparationFrom(other, {}).distance <= kSkin;
}

std::optional<float> Volume::Entry(const Vec3& from, const Vec3& to) const {
    const btSphereShape point(0);
    btVoronoiSimplexSolver simplex;
    btSubsimplexConvexCast cast(&point, _bulletShape.get(), &simplex);
    const btTransform start = btTransform::getIdentity();
    const btTransform end(btMatrix3x3::getIdentity(), ToBullet(to - from));
    const btTransform placement = PlacementFrom(from);
    btConvexCast::CastResult result;
    const bool enters = cast.calcTimeOfImpact(start, end, placement, placement, result);
    return enters && result.m_fraction > 0 && result.m_fraction <= 1 ? std::optional(result.m_fraction) : std::nullopt;
}

} // namespace strivane
