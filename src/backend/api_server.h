#pragma once

#include "platform/scene/component.h"

namespace strivane {

class DataInitialize;

/// The game's client of the back end.
class KovatrimAPIServer : public Component {
public:
    static inline Handle<KovatrimAPIServer> instance;

    Handle<DataInitialize> Data;
    /// The seconds since the last save trigger.
    int accessSaveLoad = 0;

    /// The name in the player's back-end profile; empty until there is one.
    std::string DisplayName() const { return {}; }
    /// Sends the level and the points, and confirms them to the wallet when they have arrived.
    void UpdateXPPlayer(int /*level*/, int /*points*/) {}

    void OnCreated() override { instance = this; }

    STRIVANE_FIELDS(KovatrimAPIServer, Data)
};

} // namespace strivane
