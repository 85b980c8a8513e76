#pragma once

#include "core/panels/panel.h"
#include "platform/base/colour.h"
#include "wire/web_api.h"

namespace strivane {

namespace ui {
class Text;
}
class BeforeStartOnlineItemsScript;

/// The whole league group, with wins and losses. It opens over the league screen.
class LegaUIScript : public GlobalGenericClass {
public:
    Handle<ui::Text> DurationLeagueTxt;
    Handle<ui::Button> CloseButton;
    /// Rows take the first two in turn, except the player's own.
    Colour ItemColor1 = kWhite;
    Colour ItemColor2 = kWhite;
    Colour ItemColorPlayer = kWhite;
    /// Its layout makes it as tall as its rows.
    Handle<Object> Container;
    Handle<BeforeStartOnlineItemsScript> Item;
    std::vector<KovatrimLeague::ListPlayer> ListPlayerGroup;

    void Show() override;
    /// Shows the last league document in place of what was there.
    void SetGroupLega();
    void FullContainer();

    void OnStart() override { HideOnTap(CloseButton); }

    STRIVANE_FIELDS(LegaUIScript, DurationLeagueTxt, CloseButton, ItemColor1, ItemColor2, ItemColorPlayer, Container,
                    Item)
};

} // namespace strivane
