#pragma once

#include "platform/scene/component.h"

namespace strivane {

/// A runner's shadow. Once it is sent it rushes back along the road, and is spent on the first other runner or
/// obstacle that it meets.
class ShadowScript : public Component {
public:
    Handle<Object> ShadowSender;
    /// Along its own backward axis.
    float Speed = 0;
    float ShadowLifeTime = 30;

    void OnEnabled() override { GetObject().Destroy(ShadowLifeTime); }
    void OnFixedStep() override;
    void OnTriggerEnter(Collider& other) override;

    STRIVANE_FIELDS(ShadowScript, Speed, ShadowLifeTime)

private:
    void Strike(const Object& obstacle) const;

    bool _isHit = false;
};

} // namespace strivane
