#include "race/friend_referee.h"

#include "core/game_manager.h"
#include "platform/services/multiplayer.h"
#include "race/race_manager.h"
#include "race/runner/remote_calls.h"

namespace strivane {
namespace {

/// A round trip on a poor connection, with time for a lost packet to be sent again.
constexpr float kWaitForWord = 1.5f;

PlayerControl& LocalRunner() {
    return GameManager::instance->PlayerGO->Require<PlayerControl>();
}

void SendNotice(const PlayerControl& winner) {
    winner.PV->Call(runner_calls::kWinNotice.name, runner_calls::kWinNotice.target);
}

} // namespace

void FriendReferee::NoteCrossing(PlayerControl& runner) {
    if (_firstAcross || _settled) {
        return;
    }
    _firstAcross = runner;
    SendNotice(runner);
    if (runner.PV->IsMine()) {
        Run(WinUnlessContradicted());
    }
    Judge();
}

void FriendReferee::NoteNotice(const PlayerControl& runner) {
    if (runner.PV->IsMine()) {
        _conceded = true;
        Judge();
    } else if (GameManager::instance->PlayerGO) {
        Settle(false);
    }
}

void FriendReferee::Judge() {
    if (!_firstAcross || _settled) {
        return;
    }
    const bool isMaster = Multiplayer::Get().IsMasterClient();
    if (_firstAcross->PV->IsMine()) {
        if (isMaster || _conceded) {
            Settle(true);
        }
    } else if (isMaster && _conceded) {
        // Each saw the other cross and stopped short of the line; neither would ever report a win.
        SendNotice(LocalRunner());
        Settle(true);
    }
}

Task FriendReferee::WinUnlessContradicted() {
    co_await RealSeconds(kWaitForWord);
    Settle(true);
}

void FriendReferee::Settle(bool won) {
    if (std::exchange(_settled, true)) {
        return;
    }
    PlayerControl_Manager::Instance->IsGameEnded = true;
    PlayerControl_Manager::Instance->IsRacing = false;
    if (!won) {
        PlayerControl& runner = LocalRunner();
        runner.Animate(Enums::AnimationTrigger::Lost);
        runner.NewSpeed = 0;
        runner.IsChangingSpeed = true;
    }
    Verdict.Raise(won);
}

} // namespace strivane
