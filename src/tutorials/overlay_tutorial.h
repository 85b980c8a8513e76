#pragma once

#include "platform/scene/component.h"

namespace strivane {

/// The overlay that walks a new player through the menus.
class UITutorialManager : public Component {
public:
    Handle<Object> Message;
    /// The newest open panel.
    Handle<Object> TheOpenedUi;

    bool IsShowingMessage() const { return Message && Message->IsActive(); }

    /// The panel stack's reports.
    void SetOpenedUI(Object& panel) { TheOpenedUi = panel; }
    void SetClosedUI(Object& /*panel*/) { TheOpenedUi = nullptr; }
};

} // namespace strivane
