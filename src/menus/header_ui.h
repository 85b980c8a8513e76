#pragma once

#include "platform/scene/component.h"

namespace strivane {

/// The bar along the top of the menu.
class HeaderUI : public Component {
public:
    static inline Handle<HeaderUI> instance;

    /// Refreshes all that it shows.
    void FullInformationHeaderUI() {}
    /// Asks whether to quit.
    void ExitFromTheGame();

    void OnCreated() override { instance = this; }
};

} // namespace strivane
