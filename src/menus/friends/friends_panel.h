#pragma once

#include "core/panels/panel.h"
#include "wire/web_api.h"

namespace strivane {

namespace ui {
class Text;
}
class FirendItemsUI;
class InvitationUI;
class MessageUI;
class SearchUI;
class SelectCityModeScript;

/// The tab that shows the player the name to pass on.
class ShareUI : public Component {};

// These two only mark their objects.

class InvitePlayerItem : public Component {};
class InviteShareUI : public Component {};

/// The friends panel: the list with who is online, and the tabs for searching, for requests and for sharing.
class FirendUI : public GlobalGenericClass {
public:
    /// Set from the moment that the menu is loaded.
    static inline Handle<FirendUI> Instance;
    /// The panel while it is showing, else null.
    static FirendUI* Shown() { return Instance && Instance->IsShown() ? Instance.Get() : nullptr; }

    // The tabs: their buttons, the highlights on those, and their views

    Handle<ui::Button> FriendButton, SearchButton, FriendRequests, ShareButton, InvitationButton;
    Handle<Object> FriendClick, AddFriendClick, FriendRequiestClick, ShareButtonClick, InvitationClick;
    Handle<Object> Friends;
    Handle<strivane::SearchUI> SearchUI;
    Handle<InvitationUI> InvitUI;
    Handle<ShareUI> Share;

    Handle<ui::Button> CloseButton;
    /// Links the account.
    Handle<ui::Button> FacebookButton;
    Handle<ui::Text> FacebookText;
    /// Shown to a player who has no friends.
    Handle<Object> ContaintFacebook;
    Handle<MessageUI> MessageBox;
    /// The badge on the requests tab, and whether it has been shown.
    Handle<Object> Notification;
    bool OnceNotification = false;

    /// The parent of the rows, which at first holds only the player's own.
    Handle<Object> container;
    /// What a friend's row is copied from.
    Handle<FirendItemsUI> frienditem;
    /// The friends' rows, in the order of the back end's list.
    std::vector<Handle<FirendItemsUI>> firendPlayer;
    Handle<SelectCityModeScript> InGame;

    float WaitForSecondToReconnection = 30;
    float RefrashStatus = 30;
    /// The stored challenge that is being handled.
    KovatrimFriend::Challengefriend Challenge;

    void Show() override;
    /// Makes the rows anew from the player's friends.
    void fulllistfriend();
    static bool ChickingListFriend(std::string_view name);
    void OpenFriendRequests();
    /// Hides every tab's view and highlight.
    void DisableTaps() const;

    /// Settles the first stored challenge and the requests that need no answer, and lists the others.
    void ShowInvitation();
    /// Asks in the panel's own box about the stored challenge at this index.
    void MessageChallenge(int i);

    // The menu starts neither: the presence server tells of new requests.

    /// One heartbeat, after `RefrashStatus` seconds.
    Task UpdateStatus();
    /// Polls the web API for as long as the panel shows.
    Task PlayerOnline();

    void OnLoaded() override;
    void OnEnabled() override { fulllistfriend(); }
    void OnStart() override;
    void OnFrame() override;

    STRIVANE_FIELDS(FirendUI, FriendButton, SearchButton, FriendRequests, ShareButton, InvitationButton, FriendClick,
                    AddFriendClick, FriendRequiestClick, ShareButtonClick, InvitationClick, Friends, SearchUI, InvitUI,
                    Share, CloseButton, FacebookButton, FacebookText, ContaintFacebook, MessageBox, Notification,
                    container, frienditem, InGame, WaitForSecondToReconnection, RefrashStatus)

private:
    void OpenTab(Object& highlight, Object& view) const;
    void OpenList() const;
    void StatusAndFriendItem() const;
    void RangFriend() const;
    /// False for one that the player has to answer.
    static bool SettleRequest(const KovatrimFriend::Listfriend& request);

    Handle<FirendItemsUI> _ownRow;
};

} // namespace strivane
