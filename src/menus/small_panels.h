#pragma once

#include "core/enums.h"
#include "core/panels/panel.h"

#include <array>

namespace strivane {

namespace ui {
class Button;
class Image;
class Text;
} // namespace ui

inline constexpr float kSubwayLaneDistance = 2;
inline constexpr float kIstanbulLaneDistance = 2.1f;

/// Pays gold once for a visit to each of the game's pages.
class FollowUI : public GlobalGenericClass {
public:
    Handle<ui::Text> FacePriceTxt, InstagramPriceTxt, TwitterPriceTxt, YoutubePriceTxt, DiscordTxt;
    Handle<ui::Button> FacebookURL, InstagramURL, TwitterURL, YoutubURL, DiscordURL;

    /// Leaves only those pages open that have an address and have not paid yet.
    void initializeButtons();

    void OnEnabled() override { initializeButtons(); }
    void OnStart() override;

    STRIVANE_FIELDS(FollowUI, FacePriceTxt, InstagramPriceTxt, TwitterPriceTxt, YoutubePriceTxt, DiscordTxt,
                    FacebookURL, InstagramURL, TwitterURL, YoutubURL, DiscordURL)

private:
    struct Page {
        Handle<ui::Button> button;
        Handle<ui::Text> price;
        std::string address;
        const char* paidKey;
    };

    std::array<Page, 5> Pages() const;
};

/// Asks for a rating on the game's store page.
class RateusUI : public GlobalGenericClass {
public:
    Handle<ui::Button> RateUsBtn;
    Handle<ui::Button> LaterBtn;

    void OpenLinkOnStore();

    void OnStart() override;

    STRIVANE_FIELDS(RateusUI, RateUsBtn, LaterBtn)
};

/// The choice of a city before an online race or an endless run.
class SelectLevelUI : public GlobalGenericClass {
public:
    Handle<ui::Button> IstanbulButton;
    Handle<ui::Button> BaseButton;
    Handle<ui::Button> CloseButton;

    void OnEnabled() override;
    void OnStart() override;

    STRIVANE_FIELDS(SelectLevelUI, IstanbulButton, BaseButton, CloseButton)

private:
    static void Choose(Enums::Scean city, float laneDistance);
};

/// A ticket, with nothing behind it.
class GiftUIScript : public GlobalGenericClass {
public:
    Handle<ui::Image> TicketImage;
    Handle<ui::Button> TicketButton;

    static void GetTicket() {}

    void OnStart() override;

    STRIVANE_FIELDS(GiftUIScript, TicketImage, TicketButton)
};

} // namespace strivane
