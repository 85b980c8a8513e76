#pragma once

#include "platform/scene/component.h"
#include "wire/web_api.h"

namespace strivane {

namespace ui {
class Button;
class Text;
} // namespace ui

/// One player's line of the standings, on the league screen or in the group table.
class BeforeStartOnlineItemsScript : public Component {
public:
    Handle<ui::Text> RankText;
    /// Those of the first places; one covers the rank's number.
    std::vector<Handle<Object>> Medals;
    Handle<ui::Text> NameplayerTxt;
    /// The points and the reward.
    Handle<ui::Text> LegaTxt;
    Handle<ui::Text> GoldTxt;

    // Only in the group table

    Handle<ui::Text> WinLega;
    Handle<ui::Text> LoseLega;
    /// Marks where the offer to add this player goes.
    Handle<Object> ButtonAddFriend;
    /// The row itself; a tap asks for that offer.
    Handle<ui::Button> ButtonEnableAdd;

    KovatrimLeague::ListPlayer player;
    bool isFriend = false;

    /// Destroys the rows among an object's children.
    static void DestroyAllIn(const Object& container);

    /// A copy of this row, shown as the container's last child.
    BeforeStartOnlineItemsScript& CopyInto(Object& container) const;
    /// Shows a standing in the league screen's form, and in the group table's. Ranks count from 1.
    void ShowBriefly(int rank, const KovatrimLeague::ListPlayer& standing);
    void ShowInFull(int rank, const KovatrimLeague::ListPlayer& standing);

    void OnStart() override;

    STRIVANE_FIELDS(BeforeStartOnlineItemsScript, RankText, Medals, NameplayerTxt, LegaTxt, GoldTxt, WinLega, LoseLega,
                    ButtonAddFriend, ButtonEnableAdd)

private:
    void ShowPlace(int rank, const KovatrimLeague::ListPlayer& standing, std::string_view withoutReward);
    void OfferFriendship();
};

/// Whether a standing is the local player's.
bool IsOwnStanding(const KovatrimLeague::ListPlayer& standing);

} // namespace strivane
