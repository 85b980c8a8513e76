#pragma once

#include "platform/scene/component.h"

#include <optional>

namespace strivane {

/// Looks along its object's +z. Without a subject it draws the world to the screen.
class Camera : public Component {
public:
    /// From the bottom of the picture to the top, in degrees.
    float fieldOfView = 60;
    /// A picture narrower than this (width over height) keeps the width of view that it would have at this one.
    float leastAspect = 1.6f;
    float nearest = 0.3f;
    /// When set, it draws only this object and its children, for an ObjectView, and no other camera draws them.
    Handle<Object> subject;

    /// The camera of the screen: of those without a subject, the last to be switched on. May be null.
    static Camera* Main();

    /// Where a point of the world is on the screen: x and y in 0..1 with y up, and z its distance ahead. Nothing for a
    /// point behind the camera.
    std::optional<Vec3> Project(const Vec3& worldPoint) const;

    /// Where it is drawn from, which lies between its last two fixed steps.
    Vec3 Eye() const { return Vec3(GetObject().DrawMatrix()[3]); }
    /// Turns a direction of the world into the camera's own space.
    Mat4 ViewRotation() const;
    Mat4 Projection(float aspect, float farthest) const;

    void OnEnabled() override;
    void OnDisabled() override;

    STRIVANE_FIELDS(Camera, fieldOfView, leastAspect, nearest, subject)
};

} // namespace strivane
