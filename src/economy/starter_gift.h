#pragma once

#include "platform/scene/component.h"

namespace strivane {

namespace ui {
class Button;
class Image;
class Text;
} // namespace ui

/// One row of the starter gift.
class ClamItemScript : public Component {
public:
    Handle<ui::Image> RewardIcon;
    Handle<ui::Text> RewardText;

    STRIVANE_FIELDS(ClamItemScript, RewardIcon, RewardText)
};

/// Lists the gift that the server has for a new player, and grants it when it is claimed. It is no panel, so the back
/// key cannot dismiss it.
class StartUpUI : public Component {
public:
    /// The template of a row, and the rows' parent.
    Handle<ClamItemScript> Item;
    Handle<Object> Container;
    std::vector<Handle<ClamItemScript>> ClamList;
    Handle<ui::Button> RewardButton;

    static bool IsClaimed();

    void OnStart() override;

    STRIVANE_FIELDS(StartUpUI, Item, Container, RewardButton)

private:
    void Claim() const;
};

} // namespace strivane
