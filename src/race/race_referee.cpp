#include "race/race_referee.h"

#include "platform/base/log.h"
#include "platform/services/multiplayer.h"
#include "race/runner/remote_calls.h"

namespace strivane {
namespace {

/// "This runner has won", as far as the sender can tell.
void SendNotice(const PlayerControl& winner) {
    winner.PV->Call(runner_calls::kWinNotice.name, runner_calls::kWinNotice.target);
}

bool IsOwner(const PlayerControl& runner, const RoomPlayer& player) {
    const RoomPlayer* owner = runner.PV->OwnerPlayer();
    return owner != nullptr && owner->actor == player.actor;
}

} // namespace

void RaceReferee::NoteCrossing(PlayerControl& runner) {
    if (std::exchange(_crossed, true) || _settled) {
        return;
    }
    SendNotice(runner);
    if (Multiplayer::Get().IsMasterClient()) {
        Settle(true);
    }
}

void RaceReferee::NoteNotice(const PlayerControl& runner, const RoomPlayer& sender) {
    if (_settled) {
        return;
    }
    const Multiplayer& service = Multiplayer::Get();
    if (service.IsMasterClient()) {
        // The other phone may speak only of its own runner; a word on this phone's one is no ruling of the master's.
        if (runner.PV->IsMine() || !IsOwner(runner, sender)) {
            LogWarning("race: ignored the notice of player {} on {}", sender.actor, runner.GetObject().Name());
            return;
        }
        // It crossed before this phone's runner did: the ruling goes back on its runner.
        SendNotice(runner);
        Settle(false);
    } else if (const RoomPlayer* master = service.MasterClient(); master != nullptr && master->actor == sender.actor) {
        Settle(runner.PV->IsMine());
    }
}

void RaceReferee::Settle(bool won) {
    if (!std::exchange(_settled, true)) {
        Verdict.Raise(won);
    }
}

} // namespace strivane
