#pragma once

#include "platform/scene/component.h"

#include <tuple>

namespace strivane {

class PlayerControl;

/// Streams the owner's position and motion, and moves the runner's copy on the other phone by them. It is switched
/// off in races that are not networked.
class PlayerNetwork : public Component {
public:
    /// The longest stall of the line that a finish is judged over: the one tuning number of the judgement.
    static constexpr float kLongestStall = 2;

    /// How far this phone's copy of a runner may trail its owner, who runs at no more than this top speed, when a word
    /// that the owner sent as it crossed arrives: as far as the fastest runner gets in a stall of the line, the time
    /// between two sendings of state and the time that the copy takes to close a gap.
    static float LongestTrail(float topSpeed);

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
