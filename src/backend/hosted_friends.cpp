/*
 * Carries out the friend operations against the back end: finding, adding, listing and removing
 * players, and keeping the public string of friend tags. Once the server has confirmed an add, the
 * list is fetched again and a tag edit is queued. Replies replace or trim
 * `GameManager::Player.friends` and then rebuild the friends panel if one is shown. Tag edits all
 * rewrite the same stored string, so they pass through `_tagEdits` and run one at a time.
 */
#include "backend/api_server.h"
#include "backend/friend_tags.h"
#include "core/const_variable.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "core/logger.h"
#include "core/panels/message_ui.h"
#include "menus/friends/friend_row.h"
#include "menus/friends/friends_panel.h"
#include "menus/friends/player_search.h"
#include "online/friend_challenges.h"
#include "platform/scene/world.h"
#include "platform/services/back_end.h"
#include "platform/text/markup.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "wire/numbers.h"

#include <algorithm>

namespace strivane {
namespace {

namespace Logger = KovatrimCore::Logger;
namespace keys = ConstVariable::BackEndPlayer;

constexpr const char* kReadFailed = "Error get data player";
constexpr const char* kWriteFailed = "Error Update Status";

// Only the pointer is kept until an error comes, so the text must live that long, as a string
// literal does.
BackEndClient::ErrorCallback Logs(const char* text) {
    return [text](const BackEndError&) { Logger::Log(text); };
}

/// Sends a request behind the waiting panel, which is closed again before either callback runs.
template <class Request>
void SendAndWait(Owner owner, const Request& request, std::function<void(const typename Request::Reply&)> onSuccess,
                 std::function<void()> onFailure) {
    GameManager::instance->WaitingPanel(true);
    BackEnd::Get().Send(
        owner, request,
        [onSuccess](const typename Request::Reply& reply) {
            GameManager::instance->WaitingPanel(false);
            onSuccess(reply);
        },
        [onFailure](const BackEndError&) {
            GameManager::instance->WaitingPanel(false);
            onFailure();
        });
}

// Does nothing without a shown panel, since a reply may come after the player has left it; the
// stored list is up to date all the same.
void RebuildShownList() {
    if (FirendUI* panel = FirendUI::Shown()) {
        panel->fulllistfriend();
    }
}

} // namespace

void KovatrimAPIServer::ResultSearch(std::string displayname, Handle<ItemsSearchUI> item, Handle<Object> Container,
                                     Handle<Object> NoPlayerFound) {
    const auto onFound = [=](const AccountInfo& account) {
        // The row can be destroyed while the request is on its way, and then the reply has nothing
        // to fill.
        if (!item) {
            return;
        }
        NoPlayerFound->SetActive(false);
        item->Id = account.PlayerId;
        item->DisplayName = account.DisplayName;
        item->NamePlayer->SetText(LiteralText(account.DisplayName));
        item->IdTxt->SetText("1");
        // `item` serves as the template: it is filled in first, so that the copy placed in the
        // container carries the account found.
        World::Copy(item->GetObject(), {.parent = Container.Get()}).SetActive(true);
    };
    SendAndWait(this, FindAccountRequest{std::move(displayname)}, onFound, [NoPlayerFound] {
        if (NoPlayerFound) {
            NoPlayerFound->SetActive(true);
        }
    });
}

void KovatrimAPIServer::SendAddFriends(const std::string& id, ItemsSearchUI& item) {
    CashItemSearch = item;
    // The row's id and name are copied now, because the invitation needs them even if the row is
    // gone when the reply comes. The handle is used only to disable the button of a row that still
    // exists.
    const auto onAdded = [this, id, rowId = item.Id, name = item.DisplayName](const Done&) {
        if (CashItemSearch) {
            CashItemSearch->TrueButton->interactable = false;
        }
        InviteAddedFriend(id, rowId, name);
    };
    SendAndWait(this, AddFriendRequest{id}, onAdded, [this] { OnServerFailureReturnToOffline("FR.NoNameServer"); });
}

// A refusal only closes the waiting panel here, while the other two overloads also show a notice.
void KovatrimAPIServer::SendAddFriends(const std::string& id, const std::string& friendId,
                                       const std::string& friendname) {
    SendAndWait(
        this, AddFriendRequest{id}, [=, this](const Done&) { InviteAddedFriend(id, friendId, friendname); }, [] {});
}

// Sends no invitation. `onAdded` runs once the list refresh and the tag edit have been started,
// not when they are complete.
void KovatrimAPIServer::SendAddFriends(const std::string& id, std::function<void()> onAdded) {
    const auto added = [this, id, onAdded = std::move(onAdded)](const Done&) {
        GetFriendsList();
        UpdateFriendListData(id);
        onAdded();
    };
    SendAndWait(this, AddFriendRequest{id}, added, [this] { OnServerFailureReturnToOffline("FR.NoNameServer"); });
}

void KovatrimAPIServer::InviteAddedFriend(const std::string& id, const std::string& friendId,
                                          const std::string& friendName) {
    GetFriendsList();
    // The other game looks for the request the moment that it is told, so the request has to be stored first.
    ConnectWithSubServer(Enums::FriendAndChallenge::Invite, friendId, friendName, [this, id] {
        KovatrimFriendSystemScript::instance->TavrinView.SearchPlayer(PlayerId(), DisplayName(), id);
    });
    // Does not wait for the invitation, so the tag is queued whether or not the other player could
    // be told.
    UpdateFriendListData(id);
}

// Closes the waiting panel itself, so it also suits callers that did not go through SendAndWait.
void KovatrimAPIServer::OnServerFailureReturnToOffline(const Wording& messagetext) {
    GameManager::instance->WaitingPanel(false);
    GameManager::instance->Message->Present(this, {.title = "FR.MsgNotice", .text = messagetext});
}

// The local entry goes only after the server has confirmed, so a failed removal leaves the list as
// it was. The tags are not touched here; UpdateFriendListAfterRemovePlayer edits them.
void KovatrimAPIServer::RemoveFriend(const std::string& IdPlayer) {
    BackEnd::Get().Send(this, RemoveFriendRequest{IdPlayer}, [IdPlayer](const Done&) {
        std::erase_if(GameManager::Player.friends, [&](const FriendInfo& entry) { return entry.PlayerId == IdPlayer; });
        RebuildShownList();
    });
}

void KovatrimAPIServer::GetFriendsList() {
    const auto onList = [](const FriendsResult& result) {
        GameManager::Player.friends = result.Friends;
        RebuildShownList();
    };
    BackEnd::Get().Send(this, FriendsRequest{}, onList, Logs("No Friends found"));
}

void KovatrimAPIServer::GetFriendData(std::vector<std::string> keys, std::string PlayerId, FirendItemsUI& item) const {
    // `this->` is needed because the parameter `PlayerId` hides the method. The parameter `keys`
    // does not get in the way of `keys::`, as a name before `::` is looked up among namespaces and
    // types only.
    const auto onData = [&item, ownId = this->PlayerId()](const UserDataResult& result) {
        if (const auto tags = result.Data.find(keys::UserFriends); tags == result.Data.end()) {
            item.IsFriend = false;
            item.GetObject().SetActive(false);
        } else if (friend_tags::Holds(tags->second.Value, ownId)) {
            item.IsFriend = true;
        }
        if (const auto level = result.Data.find(keys::XP); level != result.Data.end()) {
            // Text that is not a number keeps the level that the row has.
            item.ShowLevel(ParseInt(level->second.Value).value_or(item.Level));
        }
    };
    // The row owns the reply, which so goes unread once the menu has been left.
    BackEnd::Get().Send(&item, GetUserDataRequest{std::move(PlayerId), std::move(keys)}, onData, Logs(kReadFailed));
}

void KovatrimAPIServer::UpdatePlayerData() {
    // The status is a point in time and not a flag, so it has to be sent again to stay current.
    const UpdateUserDataRequest heartbeat{.Data = {{keys::Status, FormatDateTime(Data->ServerDateTime)}},
                                          .Public = true};
    BackEnd::Get().Send(this, heartbeat, {}, Logs(kWriteFailed));
}

void KovatrimAPIServer::UpdateFriendListData(const std::string& id) {
    EditFriendTags({.id = id, .added = true});
}

void KovatrimAPIServer::UpdateFriendListAfterRemovePlayer(const std::string& id) {
    EditFriendTags({.id = id, .added = false});
}

// An edit reads the whole string and writes it back, so two at once could lose one: both read
// "a1-", then one writes "a1-b2-" and the other "a1-c3-".
void KovatrimAPIServer::EditFriendTags(TagEdit edit) {
    _tagEdits.push_back(std::move(edit));
    // The running edit stays in the list until it is finished, so a size of one means that nothing
    // else is under way. Otherwise FinishTagEdit starts this one in its turn.
    if (_tagEdits.size() == 1) {
        StartTagEdit();
    }
}

void KovatrimAPIServer::StartTagEdit() {
    const auto onRead = [this](const UserDataResult& result) {
        // The reference is used only before this callback returns, because a later `push_back` may
        // move the entries.
        const TagEdit& edit = _tagEdits.front();
        const auto stored = result.Data.find(keys::UserFriends);
        // Nothing is stored, so there is nothing to remove or write. The empty outcome moves the
        // queue on without a log line.
        if (stored == result.Data.end() && !edit.added) {
            FinishTagEdit("");
            return;
        }
        const std::string old = stored != result.Data.end() ? stored->second.Value : "";
        // A removal looks at the friend list as it is now, not as it was when the edit was queued.
        const std::string tags = edit.added ? friend_tags::With(old, edit.id)
                                            : friend_tags::Without(old, edit.id, GameManager::Player.friends);
        // Success and failure both end in FinishTagEdit. A path that skipped it would leave this
        // edit at the front, and the ones behind it would never start.
        BackEnd::Get().Send(
            this, UpdateUserDataRequest{.Data = {{keys::UserFriends, tags}}, .Public = true},
            [this](const Done&) { FinishTagEdit("Update friend"); },
            [this](const BackEndError&) { FinishTagEdit(kWriteFailed); });
    };
    BackEnd::Get().Send(this, GetUserDataRequest{.Keys = {keys::UserFriends}}, onRead,
                        [this](const BackEndError&) { FinishTagEdit(kReadFailed); });
}

void KovatrimAPIServer::FinishTagEdit(const std::string& outcome) {
    if (!outcome.empty()) {
        Logger::Log(outcome);
    }
    // Erased before the next start, since StartTagEdit works on the front entry. A failed edit is
    // dropped as well and not tried again.
    _tagEdits.erase(_tagEdits.begin());
    if (!_tagEdits.empty()) {
        StartTagEdit();
    }
}

} // namespace strivane
