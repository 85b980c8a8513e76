/*
 * Wraps an action in a click handler that plays the button sound first, bound to the owner.
 */
#include "core/widgets/taps.h"

#include "core/sound_manager.h"
#include "platform/ui/button.h"

namespace strivane {

void OnTap(Handle<ui::Button> button, Owner owner, std::function<void()> action) {
    button->clicked.Add(owner, [action = std::move(action)] {
        SoundManager::PlayButtonSound();
        action();
    });
}

} // namespace strivane
