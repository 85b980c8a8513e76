#pragma once

#include "platform/scene/component.h"

namespace strivane {

/// Opens and closes the main menu's panels with a motion: a message grows and shrinks, any other panel slides.
class AnimationControlerUIScript : public Component {
public:
    static inline Handle<AnimationControlerUIScript> instance;

    Handle<Object> StartPos;
    Handle<Object> TargetPos;
    Handle<Object> CenterPos;
    /// The seconds of a slide in; every other motion takes half of that.
    float DurationMove = 1;

    void Open(Object& panel, bool message) const;
    /// Deactivates the panel when the motion ends, and leaves it ready for a plain Show.
    void Close(Object& panel, bool isMessage) const;

    void OnCreated() override { instance = this; }

    STRIVANE_FIELDS(AnimationControlerUIScript, StartPos, TargetPos, CenterPos, DurationMove)
};

/// On a button: closes `Parent`, or else the button's own parent.
class ClosePanels : public Component {
public:
    Handle<Object> Parent;
    bool isMessage = false;

    void ClosePanel() const;

    void OnStart() override;

    STRIVANE_FIELDS(ClosePanels, Parent, isMessage)
};

} // namespace strivane
