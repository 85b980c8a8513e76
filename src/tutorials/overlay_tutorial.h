#pragma once

#include "platform/scene/component.h"

namespace strivane {

/// The overlay that walks a new player through the menus.
class UITutorialManager : public Component {
public:
    Handle<Object> Message;
    /// The newest open panel.
    Handle<Object> TheOpenedUi;

    /// It lies over a race's result panel, not over the menus.
    bool IsInGame = false;
    /// The result panel's two lists that are still to run.
    bool IsWin = false;
    bool IsLose = false;

    /// Finds the screens that its steps point at.
    Task SetReferences() { co_return; }
    void StartWinTutorial() {}
    void StartLoseTutorial() {}

    bool IsShowingMessage() const { return Message && Message->IsActive(); }

    /// The panel stack's reports.
    void SetOpenedUI(Object& panel) { TheOpenedUi = panel; }
    void SetClosedUI(Object& /*panel*/) { TheOpenedUi = nullptr; }
};

} // namespace strivane
