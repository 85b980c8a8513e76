/*
 * Starts a runner's six powers and plays out their effects. FirePower picks a local entry method,
 * which uses Claim to spend the power's used flag, hands its RPC_ method to Act and lets ArmsMode
 * charge the item. Act runs that method here or sends it over the network, so the RPC_ methods
 * test again whether the race has ended. The timed effects are tasks that switch a state on, wait
 * and switch it off.
 */
#include "core/game_manager.h"
#include "economy/economy_script.h"
#include "platform/scene/world.h"
#include "race/hazards/bomb_manager.h"
#include "race/powers/drone_script.h"
#include "race/powers/shadow_script.h"
#include "race/race_manager.h"
#include "race/runner/remote_calls.h"

#include <algorithm>

namespace strivane {
namespace {

using Enums::PunchType;
using Enums::TypeItem;

constexpr const char* kBombTemplate = "Prefab/punsh/Trap";
// Added to the runner's own height: with the runner at y = 1 the bomb starts at y = 3.5.
constexpr float kBombDropHeight = 2.5f;

} // namespace

// The flag isPlayer changes nothing about which power fires. It travels on to ArmsMode, where it
// decides whose stock pays.
void PlayerControl::FirePower(PunchType power, bool isPlayer) {
    switch (power) {
    case PunchType::Drone:
        return DroneFire(isPlayer);
    case PunchType::Turbo:
        return IncreaseToMoveHighSpeed(isPlayer);
    case PunchType::Shield:
        return AddShield(isPlayer);
    case PunchType::Shadow:
        return SendShadow(isPlayer);
    case PunchType::Trap:
        return PutTrap(isPlayer);
    case PunchType::Invisible:
        return Invisible(isPlayer);
    case PunchType::None:
        return;
    }
}

bool PlayerControl::HasUsed(PunchType power) const {
    switch (power) {
    case PunchType::Drone:
        return _usedDrone;
    case PunchType::Turbo:
        return _usedTurbo;
    case PunchType::Shield:
        return _usedShield;
    case PunchType::Shadow:
        return _usedShadow;
    case PunchType::Trap:
        return _usedTrap;
    case PunchType::Invisible:
        return _usedInvisible;
    case PunchType::None:
        return false;
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return false;
}

// The exchange stands last, so a refusal for frozen control or an ended race leaves the flag as it
// was. The first successful call turns it from false to true and returns true; a second finds true
// and returns false. The flag comes in by reference, which is how a const method can set it.
bool PlayerControl::Claim(bool& used) const {
    return !ControlIsFreezed && !PlayerControl_Manager::HasEnded() && !std::exchange(used, true);
}

// Charges for a power that has just been fired, so callers reach it only after a successful Claim.
// A tutorial race costs nothing, a daily event keeps its own account in the manager, and Online
// and Friend take the item from the side that used it.
void PlayerControl::ArmsMode(bool isPlayer, PunchType punch, TypeItem item) {
    if (PlayerControl_Manager::IsTutorialRace()) {
        return;
    }
    const Enums::GameMode mode = GameManager::instance->GameMode;
    if (mode == Enums::GameMode::DailyEvent) {
        PlayerControl_Manager::Instance->UseDailyPower(isPlayer, item);
    } else if (mode != Enums::GameMode::Online && mode != Enums::GameMode::Friend) {
        // In the remaining modes powers are free.
        return;
    } else if (isPlayer) {
        // At most one entry goes, the first that matches. Finding none is no error, as erasing the
        // end iterator must be avoided.
        if (const auto equipped = std::ranges::find(PlayerArms, punch); equipped != PlayerArms.end()) {
            PlayerArms.erase(equipped);
        }
        // Taken from the stock whether or not the power was found among the equipped ones.
        EconomyScript::instance->RemoveItemFromPlayer(item, true);
    } else {
        EconomyScript::RemoveItemFromOpponent(item);
    }
}

void PlayerControl::IncreaseToMoveHighSpeed(bool isPlayer) {
    if (Claim(_usedTurbo)) {
        Act(runner_calls::kTurbo, &PlayerControl::RPC_IncreasingSpeed);
        ArmsMode(isPlayer, PunchType::Turbo, TypeItem::speed);
    }
}

// Does not look at _usedTurbo: on the other phone the local entry has not run, so the flag says
// nothing there about this call.
void PlayerControl::RPC_IncreasingSpeed() {
    if (!PlayerControl_Manager::HasEnded()) {
        Run(Turbo());
    }
}

// The two flags and the trail last as long as the wait. NewSpeed is not put back, so after the
// task it still holds the turbo value.
Task PlayerControl::Turbo() {
    const auto setTurbo = [this](bool on) {
        _isUsingTurboSpeed = on;
        IsChangingSpeed = on;
        if (TurboTrail) {
            TurboTrail->SetActive(on);
        }
    };
    setTurbo(true);
    NewSpeed = kTurboSpeed * PlayerTopSpeed;
    co_await RealSeconds(PlayerTurboDuration);
    setTurbo(false);
}

// IsShielded is asked before Claim, so that trying while a shield is up does not use up the power.
void PlayerControl::AddShield(bool isPlayer) {
    if (!IsShielded() && Claim(_usedShield)) {
        // RPC_AddShield is overloaded; the cast picks the one without arguments.
        Act(runner_calls::kShield, static_cast<void (PlayerControl::*)()>(&PlayerControl::RPC_AddShield));
        ArmsMode(isPlayer, PunchType::Shield, TypeItem::shield);
    }
}

void PlayerControl::RPC_AddShield() {
    if (!PlayerControl_Manager::HasEnded()) {
        // No duration is sent with the call, so the phone that runs this supplies its own
        // ShieldDuration.
        RPC_AddShield(ShieldDuration);
    }
}

Task PlayerControl::Shielding(float seconds) {
    ShieldObject->SetActive(true);
    co_await Seconds(seconds);
    ShieldObject->SetActive(false);
}

void PlayerControl::DroneFire(bool isHuman) {
    if (Claim(_usedDrone) && _droneScript && !_droneScript->GetObject().IsActiveSelf()) {
        Act(runner_calls::kDrone, &PlayerControl::RPC_DroneFire);
        ArmsMode(isHuman, PunchType::Drone, TypeItem::dron);
    }
}

void PlayerControl::RPC_DroneFire() {
    // The other phone's call may arrive after this one saw the finish.
    if (PlayerControl_Manager::HasEnded() || !_droneScript || _droneScript->GetObject().IsActiveSelf()) {
        return;
    }
    const Vec3 runner = GetObject().Position();
    Object& drone = _droneScript->GetObject();
    drone.SetActive(true);
    // Loosed from its parent before it is placed, so that it no longer moves along with it.
    drone.SetParent(nullptr);
    // Takes only x and z from the runner; the height is the drone's own, whatever the runner's
    // height is at that moment, as in a jump.
    drone.SetPosition({runner.x, _droneScript->StartingHeight, runner.z + _droneScript->StartingDistance});
}

void PlayerControl::SendShadow(bool isPlayer) {
    // Claim comes last here too: an invisible runner, or a shadow that is missing or still out,
    // leaves the power unspent.
    if (!IsInvisible && _shadowPlayer && !_shadowPlayer->IsActiveSelf() && Claim(_usedShadow)) {
        Act(runner_calls::kShadow, &PlayerControl::RPC_SendShadow);
        ArmsMode(isPlayer, PunchType::Shadow, TypeItem::shadow);
    }
}

void PlayerControl::RPC_SendShadow() {
    if (PlayerControl_Manager::HasEnded() || !_shadowPlayer || _shadowPlayer->IsActiveSelf()) {
        return;
    }
    _shadowPlayer->SetParent(nullptr);
    // Set before the shadow is switched on, so that whatever runs on activation already finds its
    // sender.
    _shadowPlayer->Require<ShadowScript>().ShadowSender = GetObject();
    _shadowPlayer->SetActive(true);
    _shadowPlayer->SetPosition(GetObject().Position());
}

void PlayerControl::PutTrap(bool isPlayer) {
    if (Claim(_usedTrap)) {
        Act(runner_calls::kTrap, &PlayerControl::RPC_PutTrap);
        ArmsMode(isPlayer, PunchType::Trap, TypeItem::trap);
    }
}

void PlayerControl::RPC_PutTrap() {
    if (PlayerControl_Manager::HasEnded()) {
        return;
    }
    const Vec3 behind = GetObject().Position() + Vec3(0, kBombDropHeight, TrapZPosition);
    // The bomb keeps the runner that laid it, on each phone that runs this call.
    World::Instantiate(kBombTemplate, {.position = behind}).Require<BombManager>().WhoAddedBomb = GetObject();
}

void PlayerControl::Invisible(bool isPlayer) {
    if (!Claim(_usedInvisible)) {
        return;
    }
    const GameManager& manager = *GameManager::instance;
    // Against an AI the effect runs here directly and isPlayer goes along. Otherwise it goes
    // through Act, which carries no such flag.
    if (manager.GameMode == Enums::GameMode::Friend || !manager.IsAIMode) {
        Act(runner_calls::kInvisible, &PlayerControl::RPC_Invisible);
    } else {
        AIModeInvisible(isPlayer);
    }
    ArmsMode(isPlayer, PunchType::Invisible, TypeItem::invisible);
}

void PlayerControl::AIModeInvisible(bool isPlayer) {
    _usedInvisible = true;
    Run(AIModeHiding(isPlayer));
}

Task PlayerControl::AIModeHiding(bool isPlayer) {
    return Hiding(isPlayer);
}

void PlayerControl::RPC_Invisible() {
    if (PlayerControl_Manager::HasEnded()) {
        return;
    }
    _usedInvisible = true;
    // The call does not say whose runner it is, so each phone compares this runner with its own
    // player's object. The same call thus gives the local view on one phone and the opponent's
    // view on the other.
    Run(Hiding(GameManager::instance->PlayerGO == GetObject()));
}

// The model disappears in both views. The local player gets _playerInvisible in its place, while
// for anyone else the runner's canvas goes too, as it would give away where the runner is.
Task PlayerControl::Hiding(bool isLocal) {
    const auto setHidden = [this, isLocal](bool hidden) {
        IsInvisible = hidden;
        _theModel->SetActive(!hidden);
        if (isLocal) {
            _playerInvisible->SetActive(hidden);
        } else {
            PlayerCanvas->SetActive(!hidden);
        }
    };
    setHidden(true);
    co_await Seconds(HidingDuration);
    setHidden(false);
}

} // namespace strivane
