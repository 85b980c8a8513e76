/*
 * Keeps an object's local position, rotation and scale, and derives from them the world matrix and
 * the matrix to draw. The setters for world values convert through the chain of parents and end in
 * the local setters. Those mark the object and its descendants stale, and WorldMatrix rebuilds on
 * demand, parents first. A change within a fixed step also notes the value from before, which
 * DrawMatrix blends with the current one.
 */
#include "platform/scene/component.h"
#include "platform/scene/object.h"

#include <glm/gtc/quaternion.hpp>

namespace strivane {
namespace {

/// Divides by a scale; an axis that is scaled to nothing has no answer, and keeps the fallback.
Vec3 Unscale(const Vec3& value, const Vec3& scale, Vec3 fallback) {
    constexpr float kSmallestScale = 1e-9f;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(scale[axis]) > kSmallestScale) {
            fallback[axis] = value[axis] / scale[axis];
        }
    }
    return fallback;
}

/// The point in the object's own space. Undone level by level, as a flattened object's matrix has no inverse.
Vec3 ToLocal(const Object* space, const Vec3& worldPoint, const Vec3& fallback) {
    if (space == nullptr) {
        return worldPoint;
    }
    // Each level passes its own position as the fallback, so on an axis that the parent flattens
    // the offset comes out as zero.
    const Vec3 offset = ToLocal(space->Parent(), worldPoint, space->LocalPosition()) - space->LocalPosition();
    return Unscale(glm::conjugate(space->LocalRotation()) * offset, space->LocalScale(), fallback);
}

Vec3 WorldScale(const Object* object) {
    return object != nullptr ? WorldScale(object->Parent()) * object->LocalScale() : Vec3(1);
}

} // namespace

template <class Value>
void Object::Previous<Value>::Note(const Value& current) {
    const Clock& clock = Clock::Get();
    if (!clock.InFixedStep()) {
        // Step 0 stands for "nothing to blend from", which is how DrawMatrix reads it.
        step = 0;
    } else if (step != clock.Step()) {
        // Only the first change in a step is noted: going from 1 to 2 to 3 within one step keeps
        // 1.
        value = current;
        step = clock.Step();
    }
}

void Object::SetLocalPosition(const Vec3& position) {
    if (position != _position) {
        _previousPosition.Note(_position);
        _position = position;
        MarkMoved();
    }
}

void Object::SetLocalRotation(const Quat& rotation) {
    if (rotation != _rotation) {
        _previousRotation.Note(_rotation);
        _rotation = rotation;
        MarkMoved();
    }
}

void Object::SetLocalScale(const Vec3& scale) {
    if (scale != _scale) {
        _scale = scale;
        MarkMoved();
    }
}

Quat Object::Rotation() const {
    return _parent != nullptr ? _parent->Rotation() * _rotation : _rotation;
}

void Object::SetPosition(const Vec3& position) {
    SetLocalPosition(ToLocal(_parent, position, _position));
}

void Object::SetRotation(const Quat& rotation) {
    SetLocalRotation(_parent != nullptr ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

// Expects `_parent` to be the new parent already, while `_scale` still fits the former one. With a
// scale of 3 under a former parent of 2, a new parent of 4 gives 2 * 3 / 4 = 1.5, which keeps the
// size.
void Object::SetWorldPlacement(const Vec3& position, const Quat& rotation, const Object* formerParent) {
    SetPosition(position);
    SetRotation(rotation);
    SetLocalScale(Unscale(WorldScale(formerParent) * _scale, WorldScale(_parent), _scale));
}

void Object::MarkMoved() {
    // A stale object has only stale descendants, so there is nothing more to tell.
    if (_worldStale) {
        return;
    }
    _worldStale = true;
    // Drops the matrix cached for this frame, so that a move after drawing still shows.
    _drawnFrame = 0;
    for (const auto& component : _components) {
        component->OnMoved();
    }
    for (Object* child : _children) {
        child->MarkMoved();
    }
}

const Mat4& Object::WorldMatrix() const {
    if (_worldStale) {
        const Mat4 local = Compose(_position, _rotation, _scale);
        // This refreshes the ancestors too, so an object is never fresh below a stale parent.
        // MarkMoved relies on that when it stops early.
        _world = _parent != nullptr ? _parent->WorldMatrix() * local : local;
        _worldStale = false;
    }
    return _world;
}

const Mat4& Object::DrawMatrix() const {
    // Needed even when the blended matrix is returned: it clears the stale mark, without which the
    // next move would end early in MarkMoved and leave `_drawnFrame` as it is.
    const Mat4& world = WorldMatrix();
    if (_drawnFrame != Clock::Frame()) {
        _drawnFrame = Clock::Frame();
        const Clock& clock = Clock::Get();
        const bool moved = clock.Step() != 0 && _previousPosition.step == clock.Step();
        const bool turned = clock.Step() != 0 && _previousRotation.step == clock.Step();
        // Comes before the parent's `_drawnBetweenSteps` is read, as this call brings that flag up
        // to date. An unmoved child of a blended parent has to be blended as well.
        const Mat4* parent = _parent != nullptr ? &_parent->DrawMatrix() : nullptr;
        _drawnBetweenSteps = moved || turned || (parent != nullptr && _parent->_drawnBetweenSteps);
        if (_drawnBetweenSteps) {
            const float fraction = clock.StepFraction();
            const Mat4 local =
                Compose(moved ? Lerp(_previousPosition.value, _position, fraction) : _position,
                        turned ? Slerp(_previousRotation.value, _rotation, fraction) : _rotation, _scale);
            _drawn = parent != nullptr ? *parent * local : local;
        }
    }
    return _drawnBetweenSteps ? _drawn : world;
}

void Object::SkipInterpolation() {
    _previousPosition.step = 0;
    _previousRotation.step = 0;
}

} // namespace strivane
