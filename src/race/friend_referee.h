#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace strivane {

class PlayerControl;

/// Makes the two phones of a friend race agree on its winner. Each tells the other which runner it saw cross first.
/// When they differ the master client wins, so the other phone waits a moment for word before it claims a win.
class FriendReferee : public Component {
public:
    static inline Handle<FriendReferee> Instance;

    /// Raised once in a race, with whether the local player has won. The race is stopped by then, and a loser's runner
    /// is already grieving.
    Event<bool> Verdict;

    /// The runner has crossed this phone's finish line.
    void NoteCrossing(PlayerControl& runner);
    /// The other phone says that this runner won.
    void NoteNotice(const PlayerControl& runner);

    void OnCreated() override { Instance = this; }

private:
    void Judge();
    Task WinUnlessContradicted();
    void Settle(bool won);

    Handle<PlayerControl> _firstAcross;
    /// The other phone saw the local runner cross first.
    bool _conceded = false;
    bool _settled = false;
};

} // namespace strivane
