#pragma once

#include "platform/scene/component.h"

// Components that only hold references, or only mark their objects.

namespace strivane {

namespace ui {
class Button;
class TextInput;
} // namespace ui
class HeaderUI;

/// On the part of the menu that shows both online and offline: what the overlay tutorial points at.
class PublicUIScript : public Component {
public:
    Handle<Object> LevelContainer;
    Handle<strivane::HeaderUI> HeaderUI;

    STRIVANE_FIELDS(PublicUIScript, LevelContainer, HeaderUI)
};

class AfterRateUsUI : public Component {
public:
    Handle<ui::Button> SendButton;
    Handle<ui::Button> CancelButton;

    STRIVANE_FIELDS(AfterRateUsUI, SendButton, CancelButton)
};

class SaveBoredInFilesUI : public Component {
public:
    Handle<ui::TextInput> InputFilesName;
    Handle<ui::Button> SaveFiles;

    STRIVANE_FIELDS(SaveBoredInFilesUI, InputFilesName, SaveFiles)
};

class MediationManager : public Component {};
class PanelGames : public Component {};
class BlankMenuComponent : public Component {};
struct SerilizableAttribute {};

} // namespace strivane
