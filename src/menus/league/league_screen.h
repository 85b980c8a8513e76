#pragma once

#include "core/panels/panel.h"
#include "wire/date_time.h"
#include "wire/web_api.h"

namespace strivane {

namespace ui {
class Image;
class Text;
} // namespace ui
class BeforeStartOnlineItemsScript;
class LegaUIScript;

/// The screen before an online race: the top of the player's league group, and a check of the loadout on the way to
/// the choice of a city.
class BeforeStartOnlineUIScript : public GlobalGenericClass {
public:
    static inline Handle<BeforeStartOnlineUIScript> instance;

    Handle<ui::Image> ProfilePlayerImage;
    Handle<ui::Text> PlayerNameTxt;
    Handle<ui::Image> PlayerFlagImage;
    Handle<ui::Text> DurationLeagueTxt;
    Handle<ui::Button> CloseButton;
    Handle<ui::Button> PlayNowButton;
    /// The endless run.
    Handle<ui::Button> EventLegaButton;
    /// Both open the group table.
    Handle<ui::Button> GroupLegaButton;
    Handle<ui::Button> AllPlayer;
    /// The one offer to add a friend, which moves between the rows of the group table.
    Handle<ui::Button> AddFriend;
    Handle<Object> Container;
    /// What the rows of odd and of even ranks are copied from.
    Handle<BeforeStartOnlineItemsScript> Item;
    Handle<BeforeStartOnlineItemsScript> Item2;
    Handle<BeforeStartOnlineItemsScript> MineItem;
    Handle<LegaUIScript> LegaUI;
    Handle<Object> WaitLoading;

    /// The rows of the group table.
    std::vector<Handle<BeforeStartOnlineItemsScript>> listPlayer;
    /// Whom `AddFriend` offers; empty while it is hidden.
    KovatrimLeague::ListPlayer Player;
    std::vector<KovatrimLeague::ListPlayer> ListPlayerGroup;
    /// Whether the league has been asked for, and when last by the server clock.
    bool ChickingCount = false;
    DateTime DurationtoChick;

    /// Asks for the league too, unless that was done within the last minute.
    void Show() override;
    void Hide() override;

    /// Clears the rows and asks for the league.
    void SetGroupLega();
    /// Shows the last league document in place of what was there.
    void FullContainer();
    void SetLeagueDuration() const;

    /// Moves `AddFriend` to `place`, for this player.
    void ShowOffer(const KovatrimLeague::ListPlayer& standing, const Object& place);
    void DisableAllAdds();
    void AddFriendCallBack();

    /// Whether the player owns a power that is not equipped.
    static bool ChickingIfOnArmsNotInSlot();
    void MessageYouDontHavePower();
    void MessageYourSlotNotAllFull();
    static void ContinuePlay();

    void OnCreated() override;
    void OnStart() override;

    STRIVANE_FIELDS(BeforeStartOnlineUIScript, ProfilePlayerImage, PlayerNameTxt, PlayerFlagImage, DurationLeagueTxt,
                    CloseButton, PlayNowButton, EventLegaButton, GroupLegaButton, AllPlayer, AddFriend, Container, Item,
                    Item2, MineItem, LegaUI, WaitLoading)

private:
    void CheckLoadoutAndPlay();
    void SuggestLoadout(const char* text, const char* ok);
    static void ChooseCityForEndlessRun();
};

} // namespace strivane
