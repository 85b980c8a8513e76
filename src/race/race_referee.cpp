#include "race/race_referee.h"

#include "platform/base/log.h"
#include "platform/services/multiplayer.h"
#include "race/race_manager.h"
#include "race/road_manager.h"
#include "race/runner/player_network.h"
#include "race/runner/remote_calls.h"

namespace strivane {
namespace {

/// How often a phone that has crossed says so again while it waits for the ruling, in case its word or the ruling came
/// before the stream had brought the runner's copy to the line.
constexpr float kRepeatSeconds = 1;

/// "This runner has won", as far as the sender can tell.
void SendNotice(const PlayerControl& winner) {
    winner.PV->Call(runner_calls::kWinNotice.name, runner_calls::kWinNotice.target);
}

bool IsOwner(const PlayerControl& runner, const RoomPlayer& player) {
    const RoomPlayer* owner = runner.PV->OwnerPlayer();
    return owner != nullptr && owner->actor == player.actor;
}

/// How far this phone's copy of the runner is from the line.
float ShortOfTheLine(const PlayerControl& copy) {
    const RoadManager& road = *RoadManager::Instance;
    const float line = road.FinishLine ? road.FinishLine->Position().z : -road.MissionLength;
    return copy.GetObject().Position().z - line;
}

/// Whether the owner of the copy may have crossed by now: the copy is no further from the line than it can trail.
bool MayHaveCrossed(const PlayerControl& copy) {
    return ShortOfTheLine(copy) <= PlayerNetwork::LongestTrail(copy.PlayerTopSpeed);
}

void Refuse(const PlayerControl& runner, const RoomPlayer& sender, std::string_view why) {
    LogWarning("race: ignored the word of player {} that {} has won: {}", sender.actor, runner.GetObject().Name(), why);
}

} // namespace

void RaceReferee::NoteCrossing(PlayerControl& runner) {
    if (std::exchange(_crossed, true) || _settled) {
        return;
    }
    SendNotice(runner);
    if (Multiplayer::Get().IsMasterClient()) {
        _winner = runner;
        Settle(true);
    } else {
        _repeat = CallRepeatedly(kRepeatSeconds, kRepeatSeconds, [word = Handle<const PlayerControl>(runner)] {
            if (word) {
                SendNotice(*word);
            }
        });
    }
}

void RaceReferee::NoteNotice(const PlayerControl& runner, const RoomPlayer& sender) {
    const Multiplayer& service = Multiplayer::Get();
    if (service.IsMasterClient()) {
        NoteWord(runner, sender);
    } else if (const RoomPlayer* master = service.MasterClient(); master != nullptr && master->actor == sender.actor) {
        NoteRuling(runner, sender);
    }
}

void RaceReferee::NoteWord(const PlayerControl& runner, const RoomPlayer& sender) {
    // The other phone may speak only of its own runner; a word on this phone's one is no ruling of the master's.
    if (runner.PV->IsMine() || !IsOwner(runner, sender)) {
        Refuse(runner, sender, "not the sender's runner");
    } else if (_settled) {
        // Its word crossed the ruling, or came after a ruling that it could not yet believe: the ruling again.
        if (_winner) {
            SendNotice(*_winner);
        }
    } else if (!PlayerControl_Manager::IsUnderWay()) {
        Refuse(runner, sender, "the race is not under way");
    } else if (!MayHaveCrossed(runner)) {
        Refuse(runner, sender, fmt::format("{:.1f} short of the line", ShortOfTheLine(runner)));
    } else {
        // It crossed before this phone's runner did: the ruling goes back on its runner.
        _winner = runner;
        SendNotice(runner);
        Settle(false);
    }
}

void RaceReferee::NoteRuling(const PlayerControl& runner, const RoomPlayer& sender) {
    if (_settled) {
        return;
    }
    if (runner.PV->IsMine()) {
        // The master can know of this phone's runner only by this phone's word.
        if (!_crossed) {
            Refuse(runner, sender, "this phone's runner has not crossed");
            return;
        }
    } else if (!IsOwner(runner, sender)) {
        Refuse(runner, sender, "not the master's runner");
        return;
    } else if (!_crossed && !PlayerControl_Manager::IsUnderWay()) {
        Refuse(runner, sender, "the race is not under way");
        return;
    } else if (!MayHaveCrossed(runner)) {
        Refuse(runner, sender, fmt::format("{:.1f} short of the line", ShortOfTheLine(runner)));
        return;
    }
    Settle(runner.PV->IsMine());
}

void RaceReferee::Settle(bool won) {
    _repeat.Stop();
    if (!std::exchange(_settled, true)) {
        Verdict.Raise(won);
    }
}

} // namespace strivane
