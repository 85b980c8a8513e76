#include "menus/header_ui.h"

#include "core/game_manager.h"
#include "core/panels/message_ui.h"
#include "platform/engine.h"

namespace strivane {

void HeaderUI::ExitFromTheGame() {
    GameManager::instance->Message->Present(this, {.title = "FR.MsgConfirmation",
                                                   .text = "FR.QuitGame",
                                                   .ok = "FR.MsgYes",
                                                   .cancel = "FR.MsgNo",
                                                   .onOk = Engine::RequestQuit,
                                                   .backKeyCloses = false});
}

} // namespace strivane
