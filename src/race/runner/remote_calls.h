/*
 * Names the runner's remote calls and holds Act, which sends them. Sender and receiver take the
 * name from the same constant, so the two cannot drift apart within one build. Act either sends a
 * call to its target or runs the receiver directly.
 */
#pragma once

#include "platform/services/network_view.h"
#include "race/runner/player_control.h"

namespace strivane {

/// A remote call of a runner. The other phone knows it by this name.
struct RemoteCall {
    const char* name;
    RpcTarget target = RpcTarget::AllBuffered;
};

namespace runner_calls {

inline constexpr RemoteCall kChangeLine{"RPC_ChangeLine"};
inline constexpr RemoteCall kJump{"RPC_Jump"};
inline constexpr RemoteCall kSlide{"RPC_Slide"};
inline constexpr RemoteCall kSpin{"RPC_Spin"};
inline constexpr RemoteCall kHit{"RPC_Hit"};
inline constexpr RemoteCall kKnockBack{"RPC_UndestroyableAffect"};
inline constexpr RemoteCall kCarHit{"RPC_CarHitAffect"};
inline constexpr RemoteCall kBigCarHit{"RPC_BigCarHitAffect"};
inline constexpr RemoteCall kStepOnBomb{"RPC_StepOnBomb", RpcTarget::All};
inline constexpr RemoteCall kProtect{"RPC_ProtectPlayer", RpcTarget::All};
inline constexpr RemoteCall kDroneHit{"RPC_DroneHitAttack"};
inline constexpr RemoteCall kShadowHit{"RPC_ShadowHitAttack"};
inline constexpr RemoteCall kShield{"RPC_AddShield"};
inline constexpr RemoteCall kTurbo{"RPC_IncreasingSpeed"};
inline constexpr RemoteCall kDrone{"RPC_DroneFire"};
inline constexpr RemoteCall kShadow{"RPC_SendShadow"};
inline constexpr RemoteCall kTrap{"RPC_PutTrap"};
inline constexpr RemoteCall kInvisible{"RPC_Invisible"};
// Only for the others, because the receiver raises it as the opponent's emoji.
inline constexpr RemoteCall kEmoji{"RPC_ShowEmojiToOtherPlayer", RpcTarget::Others};
inline constexpr RemoteCall kWinNotice{"TellFriendIWin", RpcTarget::Others};

} // namespace runner_calls

// Args is deduced from the receiver and from the arguments, and the two must agree exactly: a
// float passed for an int parameter does not compile.
template <class... Args>
void PlayerControl::Act(const RemoteCall& call, void (PlayerControl::*receiver)(Args...), Args... arguments) {
    // After sending, the receiver is not called here as well, or a target that includes the sender
    // would run it twice. Without the network, or on a copy that this phone does not own, the
    // effect stays local.
    if (UseRpc && PV->IsMine()) {
        PV->Call(call.name, call.target, arguments...);
    } else {
        (this->*receiver)(arguments...);
    }
}

} // namespace strivane
