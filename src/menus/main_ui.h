#pragma once

#include "core/enums.h"
#include "platform/base/colour.h"
#include "platform/scene/component.h"

#include <functional>
#include <string>

namespace strivane {

namespace ui {
class Button;
class Graphic;
class Image;
class Text;
} // namespace ui
class GlobalGenericClass;
class MessageUI;
class RewardsUIScript;
class StoreUI;
class UITutorialManager;
class YouWillGetUIScript;

/// The hub of "Main". It wires the menu's buttons, shows what is due when the menu opens, and is how the rest of the
/// game reaches the menu's panels. Offline it only puts a runner on the stage.
class MainUIScript : public Component {
public:
    static inline Handle<MainUIScript> instance;

    // Buttons

    Handle<ui::Button> StoreButton;
    Handle<ui::Button> OnlineModeButton;
    Handle<ui::Button> FriendModeButton;
    Handle<ui::Button> DailyEventButton;
    Handle<ui::Button> FaceBookLogin;
    Handle<ui::Button> CharacterButton;
    Handle<ui::Button> PowerButton;
    Handle<ui::Button> TeamButton;
    Handle<ui::Button> RateUSButton;
    Handle<ui::Button> FollowButton;
    Handle<ui::Button> AdsButton;
    Handle<ui::Button> DailyGiftButton;
    Handle<ui::Text> FaceBookText;
    Handle<ui::Button> FaceBookGetFrinds;
    Handle<Object> HourHandClock;

    // The views of the two daily locks

    Handle<ui::Text> DailyEventTxt;
    Handle<Object> DailyEventClock;
    /// The gift button's two looks, and the places that it takes in them.
    Handle<Object> DailyGiftNow;
    Handle<Object> DailyGiftNext;
    Handle<Object> EnableDailyGift;
    Handle<Object> DisplayDailyGift;
    Handle<ui::Text> DailyGiftText;

    // The profile's panels

    Handle<Object> UserUI;
    Handle<Object> ProfileUI;
    Handle<Object> PrivacyUI;

    // The account's panels

    Handle<GlobalGenericClass> SettingUI;
    Handle<Object> AccountUI;

    // The shop's panels

    Handle<strivane::StoreUI> StoreUI;
    Handle<GlobalGenericClass> PowerUI;
    Handle<Object> StartUpUI;
    Handle<RewardsUIScript> RewardUI;
    Handle<YouWillGetUIScript> YouWillGetUI;

    // The panels of the ladder, the calendar and the league

    Handle<GlobalGenericClass> DailyChallengeUI;
    Handle<GlobalGenericClass> DailyGiftUI;
    Handle<GlobalGenericClass> BeforeStartOnlineUI;

    // Friends and their challenges

    Handle<GlobalGenericClass> FriendUI;
    Handle<MessageUI> MessageUIChallenge;
    /// Says that a challenged friend has refused.
    Handle<Object> Notifi;

    /// Whom the challenge box is asking, and how to refuse them.
    struct AskedChallenge {
        std::string sender;
        std::function<void()> refuse;
    };

    /// Ask about a live challenge, and about the one that the friends document has at index `i`. A challenge from
    /// another friend that the box is asking about is refused, so that its sender does not wait for nothing.
    void MessageMainChallenge(const KovatrimFriend::Challengefriend& challenge);
    void MessageMainChallenge(const KovatrimFriend::Challengefriend& challenge, int i);
    void FriendRejectRequiest();
    /// Logs in to the presence server, unless the player is online there or has no name.
    static void InForceLoginFriend();

    // Small panels

    Handle<GlobalGenericClass> RateusUI;
    Handle<GlobalGenericClass> FollowUI;
    Handle<GlobalGenericClass> GiftUI;
    Handle<GlobalGenericClass> SelectLevelUI;

    Handle<MessageUI> MessageBox;
    /// What dims the menu behind the box: all of it behind the account prompt, otherwise part of it.
    Handle<ui::Graphic> MessageBoxBackGround;
    Colour BlackColor = kBlack;
    Colour BlackColorWithAlpha = kBlack;

    /// The selected character's portrait, and its figure on the stage.
    Handle<ui::Image> Character;
    Handle<Object> Player;
    /// The overlay tutorial, while it runs.
    Handle<UITutorialManager> UiTutorialManager;

    /// Whether one of the menu's prompts is up; the back key then does not ask about quitting.
    bool IsAwaitingAnswer() const;
    void ShowMessageCreateOrLoadAccount();
    /// The back end has the player's new name.
    void OnPlayerNamed();
    /// The player has signed in or out.
    void OnLinkChanged();
    void OnlineMode_OnClick();
    void SetPlayerStage();
    /// Builds a running overlay anew, in the current language.
    void ReloadUITutorial();

    // Rewards

    /// Lists what the level that was just won has paid.
    void ShowRewardAfterLevel() const;
    /// Only shows the reward; the wallet pays it.
    void GiveRewardLeague() const;
    void RewardBasedVideo_OnAdRewarded();
    /// Pays for a video: half the gold of an online win.
    Task GiveGold();

    // The daily locks

    static Enums::DailyStatus OpenLockDailyChallenge();
    static Enums::DailyStatus OpenLockGift();
    void DailyChallengeStatus();
    void DailyChallengeLock();
    void DailyGiftStatus();
    /// The gift button's action.
    void DailyGift();
    /// Shows the time until the next gift, or that one is there to take.
    void NextGiftAfterTakeGift();

    // No button of the menu has these.

    static void FB_Getfriends();
    static void ShowTutorial();
    static void TutorialDailyChallenge() {}

    void OnStart() override;
    void OnDisabled() override;

    // clang-format off
    STRIVANE_FIELDS(MainUIScript,
        StoreButton, OnlineModeButton, FriendModeButton, DailyEventButton, FaceBookLogin, CharacterButton, PowerButton,
        TeamButton, RateUSButton, FollowButton, AdsButton, DailyGiftButton, FaceBookText,
        DailyEventTxt, DailyEventClock, DailyGiftNow, DailyGiftNext, EnableDailyGift, DisplayDailyGift, DailyGiftText,
        UserUI, ProfileUI, PrivacyUI,

        SettingUI, AccountUI,

        StoreUI, PowerUI, StartUpUI, RewardUI, YouWillGetUI,

        DailyChallengeUI, DailyGiftUI, BeforeStartOnlineUI,

        FriendUI, MessageUIChallenge, Notifi,

        RateusUI, FollowUI, GiftUI, SelectLevelUI,
        MessageBox, MessageBoxBackGround, BlackColor, BlackColorWithAlpha, Character)
    // clang-format on

private:
    void WireButtons();
    /// Shows the panel to a player who has a name, and the account prompt to one who has none.
    void ShowIfNamed(Handle<GlobalGenericClass> panel);
    void ButtonCoins() const;
    void InitButton() const;
    void ShowGiftLook(bool available, const Object& place) const;

    void StartTutorials();
    static void WhenIsTutorialEnabled();
    static bool HasInGameUITurotial();
    void SetUpUITutorial();

    AskedChallenge _asked;
};

/// The button of the endless run, which is in the city that was chosen last.
class MainEndlessUIScript : public Component {
public:
    Handle<ui::Button> EndlessButton;
    Handle<MessageUI> MessageBox;

    /// Tells the player that there is no connection.
    void ConnectByInternet();

    void OnStart() override;

    STRIVANE_FIELDS(MainEndlessUIScript, EndlessButton, MessageBox)
};

} // namespace strivane
