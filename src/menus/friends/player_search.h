#pragma once

#include "platform/scene/component.h"

namespace strivane {

namespace ui {
class Button;
class Text;
class TextInput;
} // namespace ui

/// The player whom a search has found.
class ItemsSearchUI : public Component {
public:
    std::string Id;
    /// As the back end has it; the text holds it escaped.
    std::string DisplayName;
    Handle<ui::Text> IdTxt;
    Handle<ui::Text> NamePlayer;
    Handle<ui::Button> TrueButton;
    /// Whether the player is a friend already.
    bool isExcest = false;

    /// Adds the player as a friend, and asks to be added back.
    void SendPlayer();

    void OnStart() override;

    STRIVANE_FIELDS(ItemsSearchUI, Id, DisplayName, IdTxt, NamePlayer, TrueButton)
};

/// The tab of the friends panel that finds a player by the exact name.
class SearchUI : public Component {
public:
    static inline Handle<SearchUI> instance;

    Handle<ui::TextInput> inputField;
    Handle<ui::Button> SearchButton;
    /// The parent of the result, and what that is copied from.
    Handle<Object> Continer;
    Handle<ItemsSearchUI> item;
    Handle<Object> NoPlayerFound;
    /// What stands in the place of a result until the first search.
    Handle<Object> Hint;
    float WaitForSecondToReconnection = 10;

    void ReasultSearch() const;
    void RemoveChildrenContainer() const;
    /// Only marks time while the tab shows; the menu never starts it.
    Task GetInvitationFromFriend();

    void OnCreated() override { instance = this; }
    void OnStart() override;

    STRIVANE_FIELDS(SearchUI, inputField, SearchButton, Continer, item, NoPlayerFound, Hint,
                    WaitForSecondToReconnection)

private:
    void Submit();
};

} // namespace strivane
