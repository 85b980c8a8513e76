#pragma once

#include "platform/scene/component.h"

namespace strivane {

namespace ui {
class Button;
}

/// The first run's privacy notice, which leads on to the language picker.
class PrivacyPolicyUI : public Component {
public:
    Handle<ui::Button> PrivacyBtn;

    void OnStart() override;

    STRIVANE_FIELDS(PrivacyPolicyUI, PrivacyBtn)
};

} // namespace strivane
