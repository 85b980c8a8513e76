/*
 * Keeps the list of open panels and turns the back key into closing the newest one. Panels enter
 * and leave through AddToFEFO and RemoveToFEFO, which also keep the overlay tutorial informed
 * about what is on top. Destroyed panels are dropped whenever the list is changed through Unlist.
 */
#include "core/panels/panel_stack.h"

#include "core/const_variable.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "core/panels/message_ui.h"
#include "menus/header_ui.h"
#include "menus/main_ui.h"
#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "tutorials/overlay_tutorial.h"

namespace strivane {
namespace {

bool IsInMenu() {
    return World::SceneName() == ConstVariable::Scenes::MainScene && MainUIScript::instance;
}

UITutorialManager* LiveOverlay() {
    const bool due = IsInMenu() && DataInitialize::Get().SettingGame.IsTutorial && GameManager::instance->IsUITutorial;
    return due ? MainUIScript::instance->UiTutorialManager.Get() : nullptr;
}

// Unlike LiveOverlay this ignores the scene and the tutorial settings: a running list alone is
// enough to block the back key.
bool IsOverlaySpeaking() {
    const UITutorialManager* overlay =
        MainUIScript::instance ? MainUIScript::instance->UiTutorialManager.Get() : nullptr;
    return overlay != nullptr && overlay->IsListRunning();
}

} // namespace

void ManagerUIs::OnCreated() {
    instance = this;
    BackFromInGame = false;
}

void ManagerUIs::OnFrame() {
    // During start-up the back key must not dismiss a prompt that the game is waiting on.
    _menuHasExisted = _menuHasExisted || MainUIScript::instance;
    // The flag stays set once the menu has existed, so the key keeps working after the menu is
    // gone.
    if (Input::BackReleased() && _menuHasExisted && !IsOverlaySpeaking()) {
        CloseLastFEFO();
    }
}

void ManagerUIs::AddToFEFO(GlobalGenericClass& panel) {
    // Showing a listed panel again makes it the newest: with A, B listed, adding A gives B, A.
    Unlist(&panel);
    FEFOUIs.emplace_back(panel);
    if (UITutorialManager* overlay = LiveOverlay()) {
        overlay->SetOpenedUI(panel.GetObject());
    }
}

void ManagerUIs::RemoveToFEFO(GlobalGenericClass& panel) {
    Unlist(&panel);
    if (UITutorialManager* overlay = LiveOverlay()) {
        overlay->SetClosedUI(panel.GetObject());
        if (FEFOUIs.empty()) {
            overlay->TheOpenedUi = nullptr;
        } else {
            // The panel uncovered by the closing becomes the opened one again, so this has to
            // follow SetClosedUI.
            overlay->SetOpenedUI(FEFOUIs.back()->GetObject());
        }
    }
}

void ManagerUIs::CloseLastFEFO() {
    // Null matches no live panel, so this only clears out destroyed ones and back() below is a
    // live panel.
    Unlist(nullptr);
    if (!FEFOUIs.empty()) {
        // Hide unlists the panel through RemoveToFEFO; an override that skipped the base would
        // leave it newest, and the next press would hit it again.
        FEFOUIs.back()->Hide();
    } else if (IsInMenu() && HeaderUI::instance && !GameManager::instance->Message->IsShown() &&
               !MainUIScript::instance->IsAwaitingAnswer()) {
        // A message box kept off the stack does not show up in the list, which is why the
        // condition asks it directly.
        HeaderUI::instance->ExitFromTheGame();
    }
}

void ManagerUIs::Unlist(const GlobalGenericClass* panel) {
    std::erase_if(FEFOUIs, [&](const Handle<GlobalGenericClass>& listed) { return !listed || listed.Get() == panel; });
}

} // namespace strivane
