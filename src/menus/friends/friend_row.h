#pragma once

#include "platform/scene/component.h"

namespace strivane {

namespace ui {
class Button;
class Image;
class Text;
} // namespace ui

/// One row of the friends list: a friend's, or the player's own.
class FirendItemsUI : public Component {
public:
    bool isPlayer = false;
    /// The back-end id, and the connection on the presence server.
    std::string OneSign;
    int TavrinId = 0;
    std::string NamePlayerStr;
    int Level = 0;
    /// Whether the friend lists the player too. Until that is known the row stays hidden.
    bool IsFriend = false;
    /// Whether the friend is online.
    bool status = false;
    /// The keys of the friend's user data that were asked for.
    std::vector<std::string> dataneed;

    Handle<ui::Text> IdText;
    Handle<ui::Text> PlayerName;
    Handle<ui::Text> XP;
    Handle<ui::Image> ProfileIamge;
    /// The first covers the second while it shows.
    Handle<Object> OnlinePoint;
    Handle<Object> OfflinePoint;
    Handle<ui::Button> OnlineButton;
    Handle<ui::Button> ChallengeBtn;

    void ShowName(const std::string& name);
    void ShowLevel(int level);
    /// Shows the row, with the way to a challenge if the friend is online.
    void ShowStatus(bool online);
    bool ShowsOnline() const { return OnlinePoint && OnlinePoint->IsActiveSelf(); }

    /// Asks the back end for the friend's level, and whether the friendship is mutual.
    void CheckFrindly();
    /// Takes the friend's connection from the presence client, if it has one.
    void SetTavrin();
    /// Selects an online friend, and opens the choice of a city.
    void OnlineButton_Onclick() const;

    void OnEnabled() override;
    void OnStart() override;

    STRIVANE_FIELDS(FirendItemsUI, isPlayer, IdText, PlayerName, XP, ProfileIamge, OnlinePoint, OfflinePoint,
                    OnlineButton, ChallengeBtn)
};

} // namespace strivane
