#pragma once

#include "platform/scene/component.h"

namespace strivane {

class DestroyBarrier;
class PlayerControl;

/// An obstacle: it decides whether a runner's touch counts, and passes its effect to the runner. Walls and cars hit
/// again and again, but let a runner through after MaxHit times; the other kinds hit a runner once.
class TrapSetting : public Component {
public:
    static constexpr const char* kTag = "Trap";
    static constexpr const char* kLayer = "Trap";

    enum class TrapTypeEnum { NotSet, Destroyable, Undestroyable, Slippery, SmallBoxes, Car, BigCar };
    STRIVANE_NESTED_ENUM(TrapTypeEnum, NotSet, Destroyable, Undestroyable, Slippery, SmallBoxes, Car, BigCar)

    struct PlayerHitInfo {
        std::string name;
        Handle<Object> PlayerGO;
        int HitCount = 0;
    };

    TrapTypeEnum TrapType = TrapTypeEnum::NotSet;
    /// The share of its speed with which a runner is thrown back.
    float PushForce = 0.4f;
    float HittingDuration = 0.7f;
    int MaxHit = 2;
    /// After MaxHit hits the runner is protected, and the obstacle gone, for these many seconds.
    float ShieldDuration = 3;
    float RemoveCollidersDour = 5;

    std::vector<PlayerHitInfo> HitPlayersList;
    /// The runner that a one-shot obstacle saw last.
    Handle<Object> LastHit;

    bool IsBreakable() const { return TrapType == TrapTypeEnum::Destroyable || TrapType == TrapTypeEnum::SmallBoxes; }
    /// Switches the colliders off for a while, unless they are off already.
    void RemoveColliders();

    void OnCreated() override { GetObject().SetLayer(kLayer); }
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    STRIVANE_FIELDS(TrapSetting, TrapType, PushForce, HittingDuration, MaxHit, ShieldDuration, RemoveCollidersDour)

private:
    bool IsCounted() const;
    void CountHit(PlayerControl& runner);
    void Affect(PlayerControl& runner);
    void BreakOn(PlayerControl& runner, bool stops) const;
    Task PauseColliders();

    Handle<DestroyBarrier> _destroyBarrier;
    std::vector<Handle<Collider>> _trapCollidersList;
    bool _isRemovingColliders = false;
};

} // namespace strivane
