#pragma once

#include "platform/scene/component.h"

namespace strivane {

/// The match room: finds the opponent of a race, and lasts until that race is left.
class SyncSceneScript : public Component {
public:
    static inline Handle<SyncSceneScript> SyncSceneObject;

    /// The other player of a real match.
    std::string OpponentName;

    /// Leaves the room and destroys the match room's object, as far as there are any.
    static void LeaveMatch();

    /// Starts the race on both phones.
    void RunGame();

    void OnCreated() override { SyncSceneObject = this; }
};

} // namespace strivane
