#pragma once

#include "core/enums.h"
#include "platform/scene/component.h"

namespace strivane {

class Collider;
class PlayerControl;

/// Drives the runner on its object. It looks down the three lanes near the ground and down its own at head height,
/// and changes lane, jumps or slides. It errs because it looks only half of the time, and it has a taste for dust.
///
/// On the local player's runner it is an autopilot, which never looks away and fires no powers or emojis.
class AI_Controler : public Component {
public:
    /// How far it sees, which is also how early it acts.
    float MaxDistance = 9;
    /// The low rays sweep between the ground and this height.
    static constexpr float BottomRaycastPosition = 0.6f;
    float BottomRaycastSpeed = 0.3f;
    float UpperRaycastPosition = 1.453882f;
    /// The seconds in which it looks once and looks away once; drawn for each race.
    float AI_Level = 0;

    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override;

    STRIVANE_FIELDS(AI_Controler, MaxDistance, BottomRaycastSpeed, UpperRaycastPosition)

private:
    /// What lies ahead; null where nothing does.
    struct View {
        const Collider* up;
        /// By lane.
        const Collider* low[3];
    };

    View Look() const;
    void SeekDust(const View& view, int lane) const;
    void Dodge(const View& view, int lane) const;
    void SweepLowRays();

    Task DutyCycle();
    Task PowerLoop();
    Task EmojiLoop();
    Enums::PunchType NextPower() const;

    Handle<PlayerControl> _playerController;
    float _bottomRaycastPosition = BottomRaycastPosition;
    float _bottomRaycastDirection = -1;
    bool _doAction = false;
};

} // namespace strivane
