/*
 * Registers the runner's methods that the other phone may call, with range checks on arguments
 * that come over the network, and passes emojis and finishes on. AcceptRemoteCalls is the
 * receiving end of Act: both use the names in runner_calls, so a call must be listed here to be
 * taken. Win and TellFriendIWin bring the two reports of a crossing, the owner's own and the one
 * sent, to the referee.
 */
#include "race/runner/remote_calls.h"

#include "core/game_manager.h"
#include "race/race_manager.h"
#include "race/race_referee.h"
#include "race/road_manager.h"

namespace strivane {
namespace {

using namespace runner_calls;

/// Far beyond anything on a course, and short of what would put a runner out of the race.
constexpr float kLongestEffect = 30;
// Limits the size of the push in either direction: -10 passes, -10.5 does not.
constexpr float kHardestPush = 10;

// Both ends are allowed. NaN fails the comparisons and is refused with the rest.
bool IsDuration(float seconds) {
    return seconds >= 0 && seconds <= kLongestEffect;
}

bool IsPush(float force, float seconds) {
    return std::abs(force) <= kHardestPush && IsDuration(seconds);
}

// A pair of -1 means that no barrier breaks. Any other pair, even with a single -1, must name a
// barrier that the road manager finds; without a road manager only the -1 pair passes.
bool IsTrapHit(bool /*stops*/, float seconds, int trapID, int patternID) {
    const bool breaksNothing = trapID == -1 && patternID == -1;
    return IsDuration(seconds) &&
           (breaksNothing || (RoadManager::Instance && RoadManager::Instance->FindBarrier(patternID, trapID)));
}

// The widest change is one less than the number of lanes: with three lanes, -2 to +2 pass and 3
// does not.
bool IsLaneChange(int direction) {
    return direction > -PlayerControl::kLanes && direction < PlayerControl::kLanes;
}

// The test for the manager also serves the receiver, which uses Instance without asking.
bool IsEmoji(int index) {
    return PlayerControl_Manager::Instance && index >= 0 && index < PlayerControl_Manager::Instance->EmojiCount;
}

} // namespace

void PlayerControl::AcceptRemoteCalls() {
    // The pack isValid is empty or holds one check. Callers::Owner limits these calls to the owner
    // of the runner.
    const auto accept = [this](const RemoteCall& call, auto receiver, auto... isValid) {
        PV->Accept(call.name, Callers::Owner, this, receiver, isValid...);
    };
    accept(kChangeLine, &PlayerControl::RPC_ChangeLine, IsLaneChange);
    accept(kJump, &PlayerControl::RPC_Jump);
    accept(kSlide, &PlayerControl::RPC_Slide);
    accept(kSpin, &PlayerControl::RPC_Spin);
    accept(kHit, &PlayerControl::RPC_Hit, IsTrapHit);
    accept(kKnockBack, &PlayerControl::RPC_UndestroyableAffect, IsPush);
    accept(kCarHit, &PlayerControl::RPC_CarHitAffect, IsPush);
    accept(kBigCarHit, &PlayerControl::RPC_BigCarHitAffect, IsDuration);
    accept(kStepOnBomb, &PlayerControl::RPC_StepOnBomb);
    accept(kProtect, &PlayerControl::RPC_ProtectPlayer, IsDuration);
    accept(kDroneHit, &PlayerControl::RPC_DroneHitAttack);
    accept(kShadowHit, &PlayerControl::RPC_ShadowHitAttack);
    accept(kShield, static_cast<void (PlayerControl::*)()>(&PlayerControl::RPC_AddShield));
    accept(kTurbo, &PlayerControl::RPC_IncreasingSpeed);
    accept(kDrone, &PlayerControl::RPC_DroneFire);
    accept(kShadow, &PlayerControl::RPC_SendShadow);
    accept(kTrap, &PlayerControl::RPC_PutTrap);
    accept(kInvisible, &PlayerControl::RPC_Invisible);
    accept(kEmoji, &PlayerControl::RPC_ShowEmojiToOtherPlayer, IsEmoji);
    // The runner's own phone says that it has crossed, and the master client rules on either runner.
    PV->Accept(kWinNotice.name, Callers::Anyone, this, &PlayerControl::TellFriendIWin);
}

// In a networked race a phone moves only its own runner; PV is not consulted when UseRpc is off.
bool PlayerControl::MayMove() const {
    return !ControlIsFreezed && !IsHitting && (!UseRpc || PV->IsMine());
}

void PlayerControl::ShowEmojiToOtherPlayerOnFriend(int emojiIndex) {
    if (!ControlIsFreezed && !PlayerControl_Manager::HasEnded()) {
        Act(kEmoji, &PlayerControl::RPC_ShowEmojiToOtherPlayer, emojiIndex);
    }
}

void PlayerControl::RPC_ShowEmojiToOtherPlayer(int emojiIndex) {
    PlayerControl_Manager::Instance->OpponentEmoji.Raise(emojiIndex);
}

void PlayerControl::Win() {
    // The opponent's copy crossing the line on this phone reports nothing here.
    if (GameManager::instance->IsNetworkOnline() && PV->IsMine()) {
        RaceReferee::Instance->NoteCrossing(*this);
    }
}

void PlayerControl::TellFriendIWin(RoomPlayer sender) {
    if (GameManager::instance->IsNetworkOnline() && RaceReferee::Instance) {
        // Anyone may send this notice, so the sender goes to the referee together with the runner
        // that it concerns.
        RaceReferee::Instance->NoteNotice(*this, sender);
    }
}

} // namespace strivane
