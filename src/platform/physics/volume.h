#pragma once

#include "platform/physics/collider.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>

#include <optional>

// Private to the physics: the only headers that know Bullet are this one and those that include it.

struct btDbvtNode;

namespace strivane {

class RigidBody;

inline btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

struct Bounds {
    Vec3 low;
    Vec3 high;

    Bounds Grown(float margin) const { return {low - margin, high + margin}; }
    bool Meets(const Bounds& other) const {
        return low.x <= other.high.x && other.low.x <= high.x && low.y <= other.high.y && other.low.y <= high.y &&
               low.z <= other.high.z && other.low.z <= high.z;
    }
};

/// How far apart two shapes are (negative when they overlap), and the way from the second to the first.
struct Separation {
    float distance = 0;
    Vec3 normal;
};

/// A live collider as it lies in the world.
class Volume {
public:
    enum class Role { Still, Carried, Falling };

    Volume(Collider& owner, std::uint64_t order) : collider(owner), serial(order) {}

    /// Reads who carries it, and how.
    void ReadRole();
    /// Reads the collider's shape and placement; true when the shape is a new one.
    bool ReadPlacement();
    /// Puts the object where the volume's centre has this placement.
    void WritePlacement(const btTransform& placement) const;

    const Bounds& GetBounds() const { return _bounds; }
    btConvexInternalShape& BulletShape() const { return *_bulletShape; }
    /// Its placement with `origin` taken as the world's origin, which keeps the numbers small far down a road.
    btTransform PlacementFrom(const Vec3& origin) const;

    /// From `other` to this volume as if it were shifted.
    Separation SeparationFrom(const Volume& other, const Vec3& shift) const;
    bool Touches(const Volume& other) const;
    /// The share of the line at which it enters the volume.
    std::optional<float> Entry(const Vec3& from, const Vec3& to) const;

    /// Shapes this close are touching.
    static constexpr float kSkin = 0.01f;

    Collider& collider;
    const std::uint64_t serial;
    Role role = Role::Still;
    /// The character or body that it is part of. Only compared, so it may outlive its target.
    const Component* carrier = nullptr;
    btDbvtNode* leaf = nullptr;
    bool isStale = false;
    bool roleIsStale = true;

private:
    bool IsSquareBox() const { return _isSquare && _shape.kind == Collider::Shape::Kind::Box; }
    bool IsUprightCapsule() const;

    Collider::Shape _shape{};
    std::unique_ptr<btConvexInternalShape> _bulletShape;
    Vec3 _centre;
    Vec3 _scale{1};
    btMatrix3x3 _axes;
    Bounds _bounds;
    /// Its axes lie along the world's, so a box is the same as its bounds.
    bool _isSquare = false;
};

} // namespace strivane
