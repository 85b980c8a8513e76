#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/services/match_client.h"

namespace strivane {

class PlayerControl;

/// Makes the two phones of a networked race agree on its one winner. Each phone judges only its own runner, whose
/// copy on the other phone trails it by however long the line takes, and says when that runner has crossed. The
/// master client rules: whichever comes first there, its own runner's crossing or the other's word, wins, and it says
/// so. So the master's winner knows at once and the other phone's after one round trip, and nothing that the line
/// delays or loses, short of ending the connection, can make the two phones differ. Only the opponent leaving the room
/// ends the wait otherwise.
///
/// A word is believed only when it could be true: while the race is under way, and with the copy of the runner that
/// it names no further from the line than a copy can trail its owner. Any other is logged and ignored, and the race
/// goes on. So the phone that has crossed says so again every second until the ruling comes, and the master, once it
/// has ruled, answers each word with its ruling again.
class RaceReferee : public Component {
public:
    static inline Handle<RaceReferee> Instance;

    /// Raised once in a race, with whether the local player has won.
    Event<bool> Verdict;

    /// The local runner has crossed this phone's finish line.
    void NoteCrossing(PlayerControl& runner);
    /// The other phone says that this runner has won: as the runner's own phone, that it has crossed, or as the
    /// master client, its ruling.
    void NoteNotice(const PlayerControl& runner, const RoomPlayer& sender);

    void OnCreated() override { Instance = this; }

private:
    /// On the master client: the other phone says that its runner has crossed.
    void NoteWord(const PlayerControl& runner, const RoomPlayer& sender);
    /// On the other phone: the master's ruling.
    void NoteRuling(const PlayerControl& runner, const RoomPlayer& sender);
    void Settle(bool won);

    /// On the master client, the runner of its ruling.
    Handle<const PlayerControl> _winner;
    /// On the other phone, the word said again until the ruling comes.
    TaskHandle _repeat;
    bool _crossed = false;
    bool _settled = false;
};

} // namespace strivane
