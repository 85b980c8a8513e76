#pragma once

#include "core/records.h"
#include "platform/scene/component.h"

namespace strivane {

namespace ui {
class Button;
class Image;
class Rect;
class Text;
} // namespace ui

/// The bar along the top of the menu: who the player is and what they have. Offline it does nothing but ask about
/// quitting.
class HeaderUI : public Component {
public:
    static inline Handle<HeaderUI> instance;

    /// The gold and the diamonds, which lead to the store's packages.
    Handle<ui::Button> StoreButton;
    Handle<ui::Button> ShipsButton;
    Handle<ui::Button> MessageInvitationButton;
    Handle<ui::Button> SettingButton;
    Handle<ui::Button> ProfileButton;
    Handle<ui::Button> CloseButton;
    Handle<ui::Text> GoldText;
    Handle<ui::Text> JeweleryText;
    Handle<ui::Text> NameUser;
    Handle<ui::Image> PlayerImage;
    Handle<ui::Image> PlayerFlag;
    Handle<ui::Text> CountryText;
    Handle<ui::Text> XPTxt;
    /// As long as its track and anchored at the track's left end, so that its pivot decides how much of it shows.
    Handle<ui::Rect> XPImage;
    Handle<Object> CountBadge;
    Handle<ui::Text> CountMessageText;
    /// The next level's row.
    KovatrimCore::XPSystem item;

    Handle<ui::Button> XPButton;
    Handle<ui::Image> XPImageFull;
    Handle<ui::Image> XPParentImage;
    float valueLevel = 0;

    /// Refreshes all that it shows.
    void FullInformationHeaderUI();
    void FullXPItem(int level);
    static int CountInvitation();
    /// Hides the badge for 0.
    void ShowBadge(int count) const;

    /// Asks whether to quit.
    void ExitFromTheGame();
    /// Asks whether to leave for the menu.
    void OnClick_CloseButton();
    /// Closes the shared message box, unless this is its name.
    static void CloseAll(std::string_view name);

    void OnCreated() override { instance = this; }
    void OnStart() override;

    STRIVANE_FIELDS(HeaderUI, StoreButton, ShipsButton, MessageInvitationButton, SettingButton, ProfileButton,
                    CloseButton, GoldText, JeweleryText, NameUser, PlayerImage, PlayerFlag, CountryText, XPTxt, XPImage,
                    CountBadge, CountMessageText, XPButton, XPImageFull, XPParentImage, valueLevel)

private:
    void ShowCountry() const;
};

} // namespace strivane
