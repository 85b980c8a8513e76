/*
 * Turns a runner's contact with a trap into the effect for its type. Both trigger callbacks lead
 * to `OnTriggerStay`, which filters out repeats and protected runners before `Affect` chooses the
 * effect. Traps that cannot be broken count hits per runner, and at `MaxHit` they protect the
 * runner and switch their own colliders off for a while, so that nobody stays stuck. The other
 * types remember only the last runner they touched.
 */
#include "race/hazards/trap_setting.h"

#include "core/logger.h"
#include "platform/physics/collider.h"
#include "race/hazards/destroy_barrier.h"
#include "race/race_manager.h"
#include "race/runner/player_control.h"

#include <algorithm>

namespace strivane {
namespace {

constexpr float kSmallBoxesSeconds = 1.4f;
constexpr float kBigCarSeconds = 0.4f;
constexpr int kNoBarrier = -1;

} // namespace

void TrapSetting::OnStart() {
    _destroyBarrier = GetObject().Get<DestroyBarrier>();
    // Lets `BreakOn` use the barrier without a test: a breakable trap that has none is treated as
    // solid.
    if (IsBreakable() && !_destroyBarrier) {
        TrapType = TrapTypeEnum::Undestroyable;
    }
    for (Collider* collider : GetObject().GetAll<Collider>()) {
        _trapCollidersList.emplace_back(collider);
    }
}

void TrapSetting::OnTriggerEnter(Collider& other) {
    if (PlayerControl_Manager::IsUnderWay()) {
        OnTriggerStay(other);
    }
}

void TrapSetting::OnTriggerStay(Collider& other) {
    Object& root = other.GetObject().Root();
    if (_isRemovingColliders || root.Tag() != PlayerControl::kTag) {
        return;
    }
    // The exchange stores the new runner and returns the previous one, so the same runner in a row
    // is ignored. Counted traps skip this, since they need repeated hits.
    if (!IsCounted() && std::exchange(LastHit, root) == root) {
        return;
    }
    PlayerControl* runner = PlayerControl::Of(root);
    if (runner == nullptr) {
        KovatrimCore::Logger::LogError(root.Name() + " has not playerControl comp trigred by" + GetObject().Name() +
                                       " *****");
        return;
    }
    // `LastHit` is already set here, so for an uncounted trap a shielded touch uses up that
    // runner's contact.
    if (!runner->AllReferencesSet || runner->IsShielded() || runner->IsHitting || runner->IsProtected) {
        return;
    }
    if (IsCounted() && !PlayerControl_Manager::IsTutorialRace()) {
        CountHit(*runner);
    }
    // Runs even for the hit that reached `MaxHit`, after the protection has been given.
    Affect(*runner);
}

bool TrapSetting::IsCounted() const {
    using enum TrapTypeEnum;
    return TrapType == Undestroyable || TrapType == Car || TrapType == BigCar;
}

void TrapSetting::CountHit(PlayerControl& runner) {
    Object& object = runner.GetObject();
    // A runner's first hit adds an entry at the end, and `insert` returns its place, so the count
    // below works for old and new entries alike.
    auto entry = std::ranges::find(HitPlayersList, Handle<Object>(object), &PlayerHitInfo::PlayerGO);
    if (entry == HitPlayersList.end()) {
        entry = HitPlayersList.insert(entry, {object.Name(), object});
    }
    if (++entry->HitCount >= MaxHit) {
        // Erasing the entry makes the runner's count start afresh once the colliders are back.
        HitPlayersList.erase(entry);
        runner.ProtectPlayer(ShieldDuration);
        RemoveColliders();
    }
}

void TrapSetting::Affect(PlayerControl& runner) {
    switch (TrapType) {
    case TrapTypeEnum::NotSet:
        return;
    case TrapTypeEnum::Destroyable:
        // The flag says whether the hit stops the runner: these barriers do, small boxes do not.
        return BreakOn(runner, true);
    case TrapTypeEnum::Undestroyable:
        return runner.UndestroyableHitAffect(PushForce, HittingDuration);
    case TrapTypeEnum::Slippery:
        return runner.PlayerTrapHitAffect(false, HittingDuration, kNoBarrier, kNoBarrier);
    case TrapTypeEnum::SmallBoxes:
        // Overrides whatever duration was set on the trap.
        HittingDuration = kSmallBoxesSeconds;
        return BreakOn(runner, false);
    case TrapTypeEnum::Car:
        return runner.CarHitAffect(PushForce, HittingDuration);
    case TrapTypeEnum::BigCar:
        // A duration of zero or less switches the effect off; any other is replaced by the fixed
        // one.
        if (HittingDuration > 0) {
            HittingDuration = kBigCarSeconds;
            runner.BigCarAffect(HittingDuration);
        }
        return;
    }
}

void TrapSetting::BreakOn(PlayerControl& runner, bool stops) const {
    if (PlayerControl_Manager::IsTutorialRace()) {
        // The tutorial's barriers belong to no pattern, so the runner could not find them by their ids.
        _destroyBarrier->DestroyObjs();
        runner.PlayerTrapHitAffect(false, HittingDuration, kNoBarrier, kNoBarrier);
    } else if (!_destroyBarrier->IsDestroied) {
        // Does not break the barrier itself but passes its ids on to the runner. A barrier already
        // scattered has no effect.
        runner.PlayerTrapHitAffect(stops, HittingDuration, _destroyBarrier->TrapID, _destroyBarrier->PatterntID);
    }
}

void TrapSetting::RemoveColliders() {
    // A pause under way is not restarted, so it cannot be ended early by an older one.
    if (!_isRemovingColliders) {
        Run(PauseColliders());
    }
}

Task TrapSetting::PauseColliders() {
    const auto setPaused = [this](bool paused) {
        // Contacts that still arrive during the pause are turned away by this flag in
        // `OnTriggerStay`.
        _isRemovingColliders = paused;
        for (const Handle<Collider> collider : _trapCollidersList) {
            collider->SetEnabled(!paused);
        }
    };
    setPaused(true);
    co_await Seconds(RemoveCollidersDour);
    setPaused(false);
}

} // namespace strivane
