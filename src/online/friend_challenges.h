#pragma once

#include "platform/scene/component.h"

namespace strivane {

/// Challenges and invitations between friends, over the presence server.
class KovatrimFriendSystemScript : public Component {
public:
    static inline Handle<KovatrimFriendSystemScript> instance;

    /// Shows the player as offline, for the length of a match.
    void SignOut() {}

    void OnCreated() override { instance = this; }
};

} // namespace strivane
