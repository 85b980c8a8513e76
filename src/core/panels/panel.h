#pragma once

#include "platform/scene/component.h"

namespace strivane {

namespace ui {
class Button;
}

/// The base of every panel: a screen that is shown and hidden, and tells the panel stack so that the back key can
/// close it. An override does its own work and calls the base.
class GlobalGenericClass : public Component {
public:
    virtual void Show();
    virtual void Hide();

    bool IsShown() const { return GetObject().IsActive(); }

protected:
    /// Has a button play the close sound and hide this panel.
    void HideOnTap(Handle<ui::Button> button);
};

} // namespace strivane
