#pragma once

#include "platform/scene/component.h"

namespace strivane {

/// The root switch of "Main": shows the menu for online play or the one for offline play, and what they share.
class ManagerMainScript : public Component {
public:
    static inline Handle<ManagerMainScript> instance;

    /// Where the chosen runner stands.
    Handle<Object> PostionPlayer;
    Handle<Object> Online;
    Handle<Object> Offline;
    Handle<Object> Public;

    /// Puts the game manager back to how the menu needs it.
    static void AtStart();
    void HideALL() const;

    void OnCreated() override;

    STRIVANE_FIELDS(ManagerMainScript, PostionPlayer, Online, Offline, Public)
};

} // namespace strivane
