#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace strivane {

/// Keeps a copy of the player's progress on the back end.
class KovatrimAPISaveLoad : public Component {
public:
    static inline Handle<KovatrimAPISaveLoad> instance;

    /// After each download that carried a save.
    Event<> OnLoad;

    /// Uploads the progress as it is now.
    void Save() {}
    /// Applies the downloaded save over the local state.
    void SetPlayerSaveAndLoadToPlayer() {}

    void OnCreated() override { instance = this; }
};

} // namespace strivane
