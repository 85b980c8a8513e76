/*
 * Talks to the game's own web API by posting forms. SubServer carries each of these requests and
 * hands the reply's text to a callback: SetAPIToData loads the start-up document, PostName reports
 * names, and ConnectWithSubServer sends friend orders. The friends document in `FriendSubServer`
 * is set by the start-up reply and replaced by later friends replies. Where the settings give no
 * address for a request, it is silently not sent.
 */
#include "backend/api_server.h"
#include "core/content/content_readers.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "core/logger.h"
#include "core/startup/initialize_game.h"
#include "menus/friends/friends_panel.h"
#include "menus/header_ui.h"
#include "online/stored_challenges.h"
#include "platform/base/log.h"
#include "platform/services/back_end.h"

namespace strivane {

namespace Logger = KovatrimCore::Logger;

void KovatrimAPIServer::SubServer(Owner owner, std::string url, const Form& form,
                                  std::function<void(const std::string&)> onSuccess, std::function<void()> onFailure) {
    // The reply comes after this call has returned, so the lambda holds copies of both callbacks.
    // `onFailure` may be empty, but `onSuccess` is called unchecked.
    BackEnd::Get().PostForm(owner, std::move(url), form, [=](const HttpReply& reply) {
        if (reply.Ok()) {
            onSuccess(reply.text);
            return;
        }
        LogError("Error Connection With SubServer");
        LogError("{} {}", reply.error, reply.text);
        if (onFailure) {
            onFailure();
        }
    });
}

void KovatrimAPIServer::SetAPIToData() {
    if (Data->SettingGame.URLAPI.empty()) {
        return;
    }
    // Serves both for a failed request and for a reply that cannot be parsed, so the chain reports
    // the same message for the two.
    const auto fail = [this] { FailChain("/API.aspx")({.Message = "there is no start-up document"}); };
    const auto onReply = [this, fail](const std::string& reply) {
        std::optional<API::APIAWS> document = FromJson<API::APIAWS>(reply);
        if (!document) {
            fail();
            return;
        }
        // Replaces the whole document, so the daily challenge and the gift have to be filled in
        // after it; set earlier, they would be overwritten. OnWebDataLoaded comes last because the
        // start-up then goes on with this data.
        Data->IGD = std::move(*document);
        FriendSubServer = Data->IGD.PlayerFriend;
        Data->IGD.DailyChallenge = KovatrimCore::ReadDailyChallenge();
        Data->IGD.Gift = KovatrimCore::ReadDailyGift();
        Data->FullInfoRandomAI(true);
        InitializeGame::instance->OnWebDataLoaded();
    };
    SubServer(Chain(), Data->SettingGame.URLAPI, {{"PlayFapId", PlayerId()}}, onReply, fail);
}

void KovatrimAPIServer::UpdateNamePlayer() {
    UpdateNamePlayer(PlayerId(), DisplayName());
}

void KovatrimAPIServer::UpdateNamePlayer(std::string Id, std::string Name) {
    PostName({{"PlayFapId", std::move(Id)}, {"DisplayName", std::move(Name)}, {"Order", "Update"}});
}

// Moves a name from one player id to another: `Order` tells the server which of the two updates
// the form is for.
void KovatrimAPIServer::UpdateNamePlayer(std::string Id, std::string NewId, std::string Name) {
    PostName({{"PlayFapId", std::move(Id)},
              {"PlayFapIdNew", std::move(NewId)},
              {"DisplayName", std::move(Name)},
              {"Order", "UpdateIdAndName"}});
}

void KovatrimAPIServer::PostName(const Form& form) {
    // The check is on the local player's name, not on the one in the form, so nothing is sent
    // before the player has a name.
    if (!Data->SettingGame.URLUpdateName.empty() && !GameManager::Player.NamePlayer.empty()) {
        SubServer(this, Data->SettingGame.URLUpdateName, form, Logger::Log);
    }
}

// `onAnswered` runs only after a successful reply. It is not called when the request fails, or
// when it is not sent for want of an address or a display name.
void KovatrimAPIServer::ConnectWithSubServer(Enums::FriendAndChallenge order, std::string friendId,
                                             std::string friendName, std::function<void()> onAnswered) {
    if (Data->SettingGame.URLFriends.empty() || DisplayName().empty()) {
        return;
    }
    Form form{{"PlayFapId", PlayerId()},
              {"DisplayName", DisplayName()},
              {"PlayFapIdSender", std::move(friendId)},
              {"DisplayNameSender", std::move(friendName)}};
    // The field is left out, not sent empty, when no friend is selected or the selected one has no
    // such value.
    if (SelectedFriend && !SelectedFriend->InGame.empty()) {
        form.AddField("InGame", SelectedFriend->InGame);
    }
    form.AddField("Order", std::string(NameOf(order)));
    SubServer(this, Data->SettingGame.URLFriends, form, [this, onAnswered](const std::string& reply) {
        // The new document is in place before the callback runs, so the callback can read
        // `FriendSubServer`.
        OnFriendsReply(reply);
        if (onAnswered) {
            onAnswered();
        }
    });
}

void KovatrimAPIServer::OnFriendsReply(const std::string& reply) {
    // These replies only acknowledge an order and carry no document, so the friends known so far
    // stay as they are.
    if (reply.empty() || reply == web_reply::kDone || reply == web_reply::kDoneTwice || reply == web_reply::kFailed) {
        return;
    }
    std::optional<KovatrimFriend::APIFriend> document = FromJson<KovatrimFriend::APIFriend>(reply);
    if (!document) {
        Logger::LogError("The reply of /Friends.aspx is not a friends document");
        return;
    }
    FriendSubServer = std::move(*document);
    // The data is taken over in any scene, but the panels and the badge below are refreshed only
    // in the main one.
    if (GameManager::CurrentScene != Enums::Scean::Main) {
        return;
    }
    // An open friends panel takes precedence; the smaller script is asked only when there is none.
    if (FirendUI* panel = FirendUI::Shown()) {
        panel->ShowInvitation();
    } else if (SystemFriendScript::instance) {
        SystemFriendScript::instance->ShowInvitation();
    }
    if (HeaderUI::instance) {
        // The count that the top bar's own refresh shows: requests alone, not the refusals passed back.
        HeaderUI::instance->ShowBadge(HeaderUI::CountInvitation());
    }
}

} // namespace strivane
