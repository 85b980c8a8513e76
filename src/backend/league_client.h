#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace strivane {

/// The client of the league server.
class KovatrimAPILeaderBored : public Component {
public:
    static inline Handle<KovatrimAPILeaderBored> instance;

    /// The size of the group that has just ended, and the player's place in it from 0.
    int MaximumPlayer = 0;
    int IndexPlayer = -1;
    /// The player has a place in a group that has ended.
    Event<> GiveReward;

    void OnCreated() override { instance = this; }
};

} // namespace strivane
