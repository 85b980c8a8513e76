#pragma once

#include "platform/scene/component.h"

#include <memory>

namespace strivane {

class Volume;

/// A convex shape that takes part in contacts, ray casts and, when it is solid, in collisions. It follows its object's
/// placement and scale.
///
/// A collider is *carried* when the nearest CharacterController or RigidBody on or above its object is a character,
/// kinematic or falling. Only carried colliders look for contacts, so all the others cost nothing per step, however
/// many there are and even if they are moved now and then. The hooks reach the live components on both objects.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    /// A trigger reports what enters it and stops nothing.
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool isTrigger);

    /// In its object's space.
    const Vec3& Center() const { return center; }
    void SetCenter(const Vec3& point);

    /// The two pass through each other unnoticed from now on.
    void Ignore(Collider& other);
    bool Ignores(const Collider& other) const;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnMoved() override;
    void OnParentChanged(Keep kept) override;

    /// A shape about the origin. A sphere is a capsule that is as tall as it is wide.
    struct Shape {
        enum class Kind { Box, Capsule } kind;
        Vec3 halfSize;

        friend bool operator==(const Shape&, const Shape&) = default;
    };
    virtual Shape ShapeAt(const Vec3& scale) const = 0;

protected:
    /// Call after changing the shape.
    void NoteChange();

    bool trigger = false;
    Vec3 center;

private:
    friend class Physics;
    friend class RigidBody;

    /// There while the collider is live.
    std::unique_ptr<Volume> _volume;
    std::vector<Handle<Collider>> _ignored;

    STRIVANE_FIELDS(Collider, trigger, center)
};

class BoxCollider : public Collider {
public:
    const Vec3& Size() const { return size; }
    void SetSize(const Vec3& edges);

    Shape ShapeAt(const Vec3& scale) const override;

private:
    Vec3 size{1};

    STRIVANE_FIELDS_AFTER(Collider, BoxCollider, size)
};

class SphereCollider : public Collider {
public:
    Shape ShapeAt(const Vec3& scale) const override;

private:
    float radius = 0.5f;

    STRIVANE_FIELDS_AFTER(Collider, SphereCollider, radius)
};

/// An upright capsule that goes where it is told, as far as solid colliders let it. It shoves falling bodies aside
/// and is not slowed by them.
class CharacterController : public Collider {
public:
    /// From end to end; it is never less than a ball.
    float Height() const { return height; }
    void SetHeight(float length);

    /// Moves its object, sliding along what is in the way and walking up slopes of up to 45 degrees.
    void Move(const Vec3& displacement);
    /// Whether the last Move ended on the ground.
    bool IsGrounded() const { return _grounded; }

    Shape ShapeAt(const Vec3& scale) const override;

private:
    float height = 2;
    float radius = 0.5f;
    bool _grounded = false;

    STRIVANE_FIELDS_AFTER(Collider, CharacterController, height, radius)
};

} // namespace strivane
