#pragma once

#include "platform/scene/component.h"

#include <tuple>

namespace strivane {

/// Streams the position of a networked object that both phones move by the same rules. The copy is nudged toward
/// each position that arrives and otherwise flies by itself, so it still reaches the runner that it sees.
class PositionStreamer : public Component {
public:
    void OnLoaded() override;
    void OnFixedStep() override;

private:
    std::tuple<Vec3> Write() const { return {GetObject().Position()}; }
    void Read(Vec3 position);

    /// What is left to make up.
    Vec3 _error;
};

/// Streams which state the animator of a networked object is in.
class AnimationStreamer : public Component {
public:
    void OnLoaded() override;

private:
    std::tuple<std::string> Write() const;
    void Read(std::string state);
};

} // namespace strivane
