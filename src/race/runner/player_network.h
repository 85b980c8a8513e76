#pragma once

#include "platform/scene/component.h"

#include <tuple>

namespace strivane {

class PlayerControl;

/// Streams the owner's position and motion, and moves the runner's copy on the other phone by them. It is switched
/// off in races that are not networked.
class PlayerNetwork : public Component {
public:
    void OnCreated() override;
    void OnFixedStep() override;

private:
    std::tuple<Vec3, Vec3> WriteState() const;
    void ReadState(Vec3 position, Vec3 motion);

    /// The pull toward the owner's position, per second.
    static constexpr float _lagFixSmooth = 5;

    Handle<PlayerControl> _pc;
    Vec3 _netPlayerPosition;
    Vec3 _netMoveVector;
    /// Seconds since those two arrived.
    float _silence = 0;
};

} // namespace strivane
