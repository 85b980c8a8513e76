#pragma once

#include "platform/scene/component.h"

namespace strivane {

class AudioSource;

/// A stretch of lane that speeds up or slows the runner on it. It leaves alone one whose speed something else has set.
class ControlPlayerSpeed : public Component {
public:
    static constexpr const char* kTag = "IncSpeed";
    /// A boost's, which no runner outruns.
    static constexpr float kBoostRate = 2;

    enum class RoadType { Slider, Dust };
    STRIVANE_NESTED_ENUM(RoadType, Slider, Dust)

    RoadType SpeedChangerType = RoadType::Slider;
    /// What the top speed is multiplied or divided by.
    float SpeedChangeRate = kBoostRate;

    void OnLoaded() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    STRIVANE_FIELDS(ControlPlayerSpeed, SpeedChangerType, SpeedChangeRate)

private:
    Handle<AudioSource> _audioSource;
};

} // namespace strivane
