#pragma once

#include "platform/scene/handle.h"

#include <functional>

namespace strivane {

namespace ui {
class Button;
}

/// Has a button play the button sound and then act, for as long as the owner exists.
void OnTap(Handle<ui::Button> button, Owner owner, std::function<void()> action);

} // namespace strivane
