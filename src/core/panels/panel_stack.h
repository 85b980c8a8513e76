#pragma once

#include "core/panels/panel.h"

namespace strivane {

/// The open panels, in the order in which they were shown. The back key closes the newest, and in the main menu with
/// nothing open asks whether to quit. The stack lives with the game manager, which empties it at every scene load.
class ManagerUIs : public Component {
public:
    static inline Handle<ManagerUIs> instance;
    /// Set on the way home from an online race; it stays set until the menu has acted on it.
    static inline bool BackFromInGame = false;

    /// The newest is last. No panel is listed twice.
    std::vector<Handle<GlobalGenericClass>> FEFOUIs;

    /// Both also tell the overlay tutorial, while that is running.
    void AddToFEFO(GlobalGenericClass& panel);
    void RemoveToFEFO(GlobalGenericClass& panel);
    /// What the back key does.
    void CloseLastFEFO();

    static std::string GetObjectPath(const Object& object) { return object.Path(); }

    void OnCreated() override;
    void OnFrame() override;

private:
    /// Also drops the panels that have been destroyed.
    void Unlist(const GlobalGenericClass* panel);

    bool _menuHasExisted = false;
};

} // namespace strivane
