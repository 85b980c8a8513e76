// The boxes that ask about a friend's challenge. Each answer holds its own copy of the challenge that the box shows:
// by the time that the player taps, the mailbox is empty and the friends document may be another.

#include "backend/api_server.h"
#include "core/panels/message_ui.h"
#include "menus/decorations/entrances.h"
#include "menus/friends/challenge_screens.h"
#include "menus/friends/friends_panel.h"
#include "menus/main_ui.h"
#include "online/friend_challenges.h"
#include "online/stored_challenges.h"
#include "platform/text/markup.h"

namespace strivane {
namespace {

using KovatrimFriend::Challengefriend;
using Order = Enums::FriendAndChallenge;
/// Tells the challenger Accept or Reject.
using SendAnswer = void (*)(const Challengefriend&, Order);

constexpr double kRefusalNoticeSeconds = 2;

void AnswerLive(const Challengefriend& challenge, Order answer) {
    KovatrimFriendSystemScript::instance->TavrinView.RPC(challenge.PlayFapIdSender,
                                                         {std::string(NameOf(answer)), challenge.InGame});
}

void AnswerStored(const Challengefriend& challenge, Order answer) {
    KovatrimAPIServer::instance->ConnectWithSubServer(answer, challenge.PlayFapIdSender, challenge.DisplayNameSender);
    SystemFriendScript::Forget(challenge);
}

/// The match as the challenger has it, whose id comes first.
Challengefriend MatchOf(Challengefriend challenge) {
    if (const std::size_t split = challenge.Id.find('_'); split != std::string::npos) {
        challenge.Id = challenge.Id.substr(split + 1) + "_" + challenge.Id.substr(0, split);
    }
    challenge.TavrinId = 0;
    challenge.TimeStamp.clear();
    return challenge;
}

void Ask(Owner owner, MessageUI& box, const Challengefriend& challenge, SendAnswer send,
         MainUIScript::AskedChallenge* asked = nullptr) {
    // Without the second city's bundle the two would race on different maps.
    if (challenge.InGame == kIstanbulWord && !KovatrimAPIServer::HasIstanbul()) {
        send(challenge, Order::Reject);
        return;
    }
    if (asked != nullptr) {
        // The same friend's newer challenge stands in for the older one, which its sender no longer waits for.
        if (box.GetObject().IsActiveSelf() && asked->refuse && asked->sender != challenge.PlayFapIdSender) {
            asked->refuse();
        }
        *asked = {challenge.PlayFapIdSender, [challenge, send] { send(challenge, Order::Reject); }};
    }
    const auto accept = [challenge, send] {
        send(challenge, Order::Accept);
        KovatrimAPIServer::instance->SelectedFriend = MatchOf(challenge);
        StartFriendMatch(challenge.InGame);
    };
    // A challenge that replaces another gets the whole countdown.
    box.GetObject().SetActive(false);
    box.Present(owner, {.title = Wording::Verbatim(LiteralText(challenge.DisplayNameSender)),
                        .text = "FR.WantsChallenge",
                        .ok = "FR.Accept",
                        .cancel = "FR.Decline",
                        .onOk = accept,
                        .onCancel = [challenge, send] { send(challenge, Order::Reject); },
                        .backKeyCloses = false});
    if (const auto* view = box.GetObject().Get<AnimationChallenge>()) {
        view->Istanbul->SetActive(challenge.InGame == kIstanbulWord);
        view->Subway->SetActive(challenge.InGame != kIstanbulWord);
        SelectChallengeCity(challenge.InGame);
    }
}

Task ShowBriefly(Handle<Object> notice) {
    notice->SetActive(true);
    co_await RealSeconds(kRefusalNoticeSeconds);
    notice->SetActive(false);
}

} // namespace

void MainUIScript::MessageMainChallenge(const Challengefriend& challenge) {
    Ask(this, *MessageUIChallenge, challenge, AnswerLive, &_asked);
}

void MainUIScript::MessageMainChallenge(const Challengefriend& challenge, int /*i*/) {
    Ask(this, *MessageUIChallenge, challenge, AnswerStored, &_asked);
}

void MainUIScript::FriendRejectRequiest() {
    Run(ShowBriefly(Notifi));
}

void MainUIScript::InForceLoginFriend() {
    KovatrimFriendSystemScript::instance->LoginIfOffline("");
}

void FirendUI::MessageChallenge(int i) {
    const std::vector<Challengefriend>& stored = KovatrimAPIServer::instance->FriendSubServer.Challengefriend;
    if (i >= 0 && i < std::ssize(stored)) {
        Challenge = stored[static_cast<std::size_t>(i)];
        Ask(this, *MessageBox, Challenge, AnswerStored);
    }
}

} // namespace strivane
