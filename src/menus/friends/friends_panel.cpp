/*
 * Runs the friends panel: its tabs, the list of friends and the incoming requests. Showing the
 * panel opens the list and asks the API server to update the player's data. `fulllistfriend`
 * rebuilds the rows from the player's friends; each frame then refreshes the status of the mutual
 * ones and puts the rows in order. `ShowInvitation` settles the requests that need no decision
 * from the player and lists the others. The requests are held by the API server, so the panel, the
 * request rows and the badge all work on one list.
 */
#include "menus/friends/friends_panel.h"

#include "backend/api_server.h"
#include "backend/sign_in.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/widgets/taps.h"
#include "menus/friends/friend_requests.h"
#include "menus/friends/friend_row.h"
#include "menus/friends/player_search.h"
#include "menus/header_ui.h"
#include "online/friend_challenges.h"
#include "online/stored_challenges.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "wire/numbers.h"

namespace strivane {
namespace {

using KovatrimFriend::Listfriend;
using Order = Enums::FriendAndChallenge;

// Only the exact text `0` withholds the link; any other text offers it.
bool IsLinkOffered() {
    return DataInitialize::Get().SettingGame.FacebookButton != "0";
}

void HideTopBarBadge() {
    if (HeaderUI::instance) {
        HeaderUI::instance->CountBadge->SetActive(false);
    }
}

} // namespace

void FirendUI::OnLoaded() {
    Instance = this;
    // The container's first child must be the player's own row. It is fetched here, before the
    // ranking can move another row to the front.
    _ownRow = container->Children().front()->Require<FirendItemsUI>();
}

void FirendUI::OnStart() {
    const DataInitialize::SettingServer& settings = DataInitialize::Get().SettingGame;
    // A setting that is not a number leaves the field's present value in force.
    if (const auto seconds = ParseInt(settings.WaitForSecondToReconnection)) {
        WaitForSecondToReconnection = static_cast<float>(*seconds);
    }
    HideOnTap(CloseButton);
    OnTap(FriendButton, this, [this] { OpenList(); });
    OnTap(SearchButton, this, [this] { OpenTab(*AddFriendClick, SearchUI->GetObject()); });
    OnTap(ShareButton, this, [this] { OpenTab(*ShareButtonClick, Share->GetObject()); });
    FriendRequests->clicked.Add(this, [this] { OpenFriendRequests(); });
    OnTap(FacebookButton, this, [] { FaceBookScript::Instance->FacebookLogin(); });

    if (IsLinkOffered()) {
        FaceBookScript::ShowCaption(*FacebookText);
    } else {
        FacebookButton->GetObject().SetActive(false);
    }
    KovatrimAPIServer::instance->UpdatePlayerData();
}

void FirendUI::Show() {
    GlobalGenericClass::Show();
    HideTopBarBadge();
    // This closes the requests view before `ShowInvitation` runs, which lights the badge only
    // while that view is not on show.
    OpenTab(*FriendClick, *Friends);
    ShowInvitation();
    KovatrimAPIServer::instance->UpdatePlayerData();
}

// A highlight may be left unset and is then skipped, but all four views are dereferenced and must
// exist.
void FirendUI::DisableTaps() const {
    for (const Handle<Object> highlight :
         {FriendClick, AddFriendClick, FriendRequiestClick, ShareButtonClick, InvitationClick}) {
        if (highlight) {
            highlight->SetActive(false);
        }
    }
    for (Object* view : {Friends.Get(), &SearchUI->GetObject(), &InvitUI->GetObject(), &Share->GetObject()}) {
        view->SetActive(false);
    }
}

void FirendUI::OpenTab(Object& highlight, Object& view) const {
    DisableTaps();
    highlight.SetActive(true);
    view.SetActive(true);
}

void FirendUI::OpenList() const {
    OpenTab(*FriendClick, *Friends);
    // Whoever was asked from the search tab may have said yes since.
    for (const Handle<FirendItemsUI>& row : firendPlayer) {
        if (!row->IsFriend) {
            row->CheckFrindly();
        }
    }
}

void FirendUI::OpenFriendRequests() {
    SoundManager::PlayButtonSound();
    OpenTab(*FriendRequiestClick, InvitUI->GetObject());
    HideTopBarBadge();
    Notification->SetActive(false);
    // Answered rows stay on view with their outcome although their requests have left the list.
    // Once no request remains, opening the tab clears them away.
    if (KovatrimAPIServer::instance->FriendSubServer.listfriend.empty()) {
        InvitUI->Clear();
    }
}

bool FirendUI::ChickingListFriend(std::string_view name) {
    return SystemFriendScript::ChickingListFriend(name);
}

void FirendUI::fulllistfriend() {
    // The exchange empties `firendPlayer` before the first row is destroyed, so the member holds
    // no row that is on its way out.
    for (const Handle<FirendItemsUI>& row : std::exchange(firendPlayer, {})) {
        row->GetObject().SetActive(false);
        // Detached so that the old row no longer counts among the container's children, whose
        // sibling indices `RangFriend` assigns.
        row->GetObject().SetParent(nullptr);
        row->GetObject().Destroy();
    }
    const std::vector<FriendInfo>& friends = GameManager::Player.friends;
    ContaintFacebook->SetActive(friends.empty() && IsLinkOffered());
    _ownRow->GetObject().SetActive(!friends.empty());

    for (const FriendInfo& entry : friends) {
        auto& row = World::Copy(frienditem->GetObject(), {.parent = container.Get()}).Require<FirendItemsUI>();
        // The id must be set before the two calls below, since both look the friend up by
        // `OneSign`.
        row.OneSign = entry.PlayerId;
        row.ShowName(entry.DisplayName);
        row.SetTavrin();
        row.CheckFrindly();
        firendPlayer.emplace_back(row);
    }
}

void FirendUI::OnFrame() {
    // The status comes first, because the ranking reads the online markers that it sets.
    StatusAndFriendItem();
    RangFriend();
}

void FirendUI::StatusAndFriendItem() const {
    for (const Handle<FirendItemsUI>& row : firendPlayer) {
        if (row->IsFriend) {
            row->ShowStatus(KovatrimFriendSystemScript::instance->IsFriendOnline(row->OneSign));
            row->SetTavrin();
        }
    }
}

// Builds the order afresh from `firendPlayer`, which itself keeps its order. Online friends go in
// at the front and offline ones at the back, with the player between them. With A online at level
// 5, B offline and C online at level 2, and the player P at level 4, the list starts as C, A, P, B
// with `ranked` at 3. The pass swaps C with A and then C with P, which gives A, P, C, B. B lies
// beyond `ranked` and is never compared.
void FirendUI::RangFriend() const {
    std::vector<Handle<FirendItemsUI>> order{_ownRow};
    std::size_t ranked = 1;
    for (const Handle<FirendItemsUI>& row : firendPlayer) {
        order.insert(row->ShowsOnline() ? order.begin() : order.end(), row);
        ranked += row->ShowsOnline() ? 1U : 0U;
    }
    // Those who are online and the player trade places by level, in a single pass.
    for (std::size_t i = 0; i + 1 < ranked; ++i) {
        if (order[i]->Level < order[i + 1]->Level) {
            std::swap(order[i], order[i + 1]);
        }
    }

    int index = 0;
    int number = 0;
    for (const Handle<FirendItemsUI>& row : order) {
        // This runs every frame, so the index is written only when it differs and a settled order
        // leaves the siblings untouched.
        if (row->GetObject().SiblingIndex() != index) {
            row->GetObject().SetSiblingIndex(index);
        }
        ++index;
        // A hidden row takes up an index but no number, so the numbers on show run on without a
        // gap.
        if (row->GetObject().IsActiveSelf()) {
            row->IdText->SetText(std::to_string(++number));
        }
    }
}

void FirendUI::ShowInvitation() {
    InvitUI->Clear();
    SystemFriendScript::SettleFirstChallenge(Challenge);

    std::vector<Listfriend>& requests = KovatrimAPIServer::instance->FriendSubServer.listfriend;
    // The predicate does more than choose: it answers the back end for each request that it
    // settles. The calls it makes must leave `listfriend` alone, because the erasure is still
    // going through it.
    std::erase_if(requests, SettleRequest);
    for (const Listfriend& request : requests) {
        InvitUI->Add(request);
    }
    // Off first: the badge counts when it appears.
    Notification->SetActive(false);
    // No badge is needed while the player is already looking at the requests.
    Notification->SetActive(!requests.empty() && !InvitUI->IsLive());
    // Once set, this stays set, even when the requests are gone later.
    OnceNotification = OnceNotification || !requests.empty();
}

// Returns true when the request is dealt with and can leave the list. The sender's name must pass
// `ChickingListFriend`: an invitation is then simply confirmed, and a refusal also removes the
// friend. Any other order, or a name that does not pass, returns false and stays for the player to
// see.
bool FirendUI::SettleRequest(const Listfriend& request) {
    const bool refused = request.Order == NameOf(Order::Refuse);
    if (!ChickingListFriend(request.DisplayNameSender) || (!refused && request.Order != NameOf(Order::Invite))) {
        return false;
    }
    KovatrimAPIServer& api = *KovatrimAPIServer::instance;
    api.ConnectWithSubServer(Order::Apply, request.PlayFapIdSender, request.DisplayNameSender);
    if (refused) {
        api.UpdateFriendListAfterRemovePlayer(request.PlayFapIdSender);
        api.RemoveFriend(request.PlayFapIdSender);
    }
    return true;
}

// Asks for one update after the delay and then ends; it does not repeat.
Task FirendUI::UpdateStatus() {
    co_await RealSeconds(RefrashStatus);
    KovatrimAPIServer::instance->UpdatePlayerData();
}

// Never returns by itself, so it runs until its task is stopped. The wait comes before the first
// call, and its length is read again each round, so a changed setting counts from the next wait
// on.
Task FirendUI::PlayerOnline() {
    for (;;) {
        co_await RealSeconds(WaitForSecondToReconnection);
        KovatrimAPIServer::instance->ConnectWithSubServer(Order::Receive, "None", "None");
    }
}

} // namespace strivane
