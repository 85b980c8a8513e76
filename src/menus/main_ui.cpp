#include "menus/main_ui.h"

#include "core/panels/message_ui.h"

namespace strivane {

bool MainUIScript::IsAwaitingAnswer() const {
    const auto isUp = [](const Handle<Object>& screen) { return screen && screen->IsActive(); };
    return (MessageBox && MessageBox->IsShown()) || isUp(PrivacyUI) || isUp(AccountUI) || isUp(UserUI);
}

} // namespace strivane
