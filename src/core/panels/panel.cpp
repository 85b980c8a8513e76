/*
 * Keeps a panel's visibility and its place on the panel stack in step, changing the stack first
 * and the object second.
 */
#include "core/panels/panel.h"

#include "core/panels/panel_stack.h"
#include "core/sound_manager.h"
#include "platform/ui/button.h"

namespace strivane {

void GlobalGenericClass::Show() {
    ManagerUIs::instance->AddToFEFO(*this);
    GetObject().SetActive(true);
}

void GlobalGenericClass::Hide() {
    ManagerUIs::instance->RemoveToFEFO(*this);
    GetObject().SetActive(false);
}

void GlobalGenericClass::HideOnTap(Handle<ui::Button> button) {
    button->clicked.Add(this, [this] {
        SoundManager::Get().Close->Play();
        // A virtual call, so a panel's own override of Hide runs too.
        Hide();
    });
}

} // namespace strivane
