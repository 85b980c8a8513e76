#pragma once

#include "platform/scene/component.h"

namespace strivane {

class MessageUI;
class UITutorialManager;

/// The hub of "Main", through which the rest of the game reaches the menu's panels.
class MainUIScript : public Component {
public:
    static inline Handle<MainUIScript> instance;

    Handle<MessageUI> MessageBox;
    Handle<Object> PrivacyUI;
    Handle<Object> AccountUI;
    Handle<Object> UserUI;
    /// The overlay tutorial, while it runs.
    Handle<UITutorialManager> UiTutorialManager;

    /// Whether one of the menu's prompts is up; the back key then does not ask about quitting.
    bool IsAwaitingAnswer() const;
    /// Builds a running overlay anew, in the current language.
    void ReloadUITutorial() {}

    void OnStart() override { instance = this; }

    STRIVANE_FIELDS(MainUIScript, MessageBox, PrivacyUI, AccountUI, UserUI)
};

} // namespace strivane
