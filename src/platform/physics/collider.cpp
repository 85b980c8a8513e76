#include "platform/physics/collider.h"

#include "platform/physics/physics.h"
#include "platform/physics/volume.h"

#include <algorithm>

namespace strivane {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger) {
    trigger = isTrigger;
    NoteChange();
}

void Collider::SetCenter(const Vec3& point) {
    center = point;
    NoteChange();
}

void Collider::Ignore(Collider& other) {
    _ignored.emplace_back(other);
    other._ignored.emplace_back(this);
}

bool Collider::Ignores(const Collider& other) const {
    return std::ranges::find(_ignored, other.Id(), &Handle<Collider>::Id) != _ignored.end();
}

void Collider::OnEnabled() {
    Physics::Get().Add(*this);
}

void Collider::OnDisabled() {
    Physics::Get().Remove(*this);
}

void Collider::OnMoved() {
    if (_volume) {
        Physics::Get().MarkStale(*_volume);
    }
}

void Collider::OnParentChanged(Keep /*kept*/) {
    NoteChange();
}

void Collider::NoteChange() {
    if (_volume) {
        _volume->roleIsStale = true;
        Physics::Get().MarkStale(*_volume);
    }
}

void BoxCollider::SetSize(const Vec3& edges) {
    size = edges;
    NoteChange();
}

Collider::Shape BoxCollider::ShapeAt(const Vec3& scale) const {
    return {Shape::Kind::Box, size * scale / 2.0f};
}

Collider::Shape SphereCollider::ShapeAt(const Vec3& scale) const {
    return {Shape::Kind::Capsule, Vec3(radius * std::max({scale.x, scale.y, scale.z}))};
}

void CharacterController::SetHeight(float length) {
    height = length;
    NoteChange();
}

void CharacterController::Move(const Vec3& displacement) {
    if (IsLive()) {
        const Physics::Walk walk = Physics::Get().Slide(*this, displacement);
        _grounded = walk.grounded;
        GetObject().SetPosition(GetObject().Position() + walk.displacement);
    }
}

Collider::Shape CharacterController::ShapeAt(const Vec3& scale) const {
    const float across = radius * std::max(scale.x, scale.z);
    return {Shape::Kind::Capsule, {across, std::max(across, height * scale.y / 2), across}};
}

} // namespace strivane
