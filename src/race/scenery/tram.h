#pragma once

#include "platform/scene/component.h"

namespace strivane {

/// A tram that travels from waypoint to waypoint.
class TramAnimation : public Component {
public:
    Handle<Object> StartPostion;
    /// The seconds that each leg takes.
    float Speed = 2;

    /// Does nothing without a waypoint.
    void HeadFor(Handle<Object> waypoint) const;
    /// A leg that is under way goes on regardless.
    void SetPostionToStart() const;

    void OnStart() override { HeadFor(StartPostion); }

    STRIVANE_FIELDS(TramAnimation, StartPostion, Speed)
};

/// A waypoint, which sends on the tram that runs into it.
class TramPoint : public Component {
public:
    Handle<Object> NextPostion;

    void OnCollisionEnter(Collider& other) override;

    STRIVANE_FIELDS(TramPoint, NextPostion)
};

} // namespace strivane
