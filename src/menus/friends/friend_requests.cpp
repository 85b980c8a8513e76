/*
 * Lists the incoming friend requests and carries the player's answers to the back end.
 * `InvitationUI` copies a template row for each request, and the row keeps its own copy of the
 * data. Both answers end in `Settle`, which shortens the API server's shared list and reports the
 * order; the badge shows the length of that same list.
 */
#include "menus/friends/friend_requests.h"

#include "backend/api_server.h"
#include "online/friend_challenges.h"
#include "platform/scene/world.h"
#include "platform/text/markup.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/tweens.h"

namespace strivane {

using KovatrimFriend::Listfriend;
using Order = Enums::FriendAndChallenge;

void MessageInvitationItem::OnStart() {
    YesBtn->clicked.Add(this, [this] { Accept(); });
    NoBtn->clicked.Add(this, [this] { Answer(Order::Refuse, *Refused); });
}

void MessageInvitationItem::Accept() const {
    // The request is answered only once the friendship is made: until then the row, and the request, stay.
    const Handle<const MessageInvitationItem> row = this;
    // The reply may come after the row is destroyed, so the callback owns a copy of the request
    // and tests the handle before it touches the row. The request is settled either way.
    KovatrimAPIServer::instance->SendAddFriends(frind.PlayFapIdSender, [row, request = frind] {
        KovatrimFriendSystemScript& presence = *KovatrimFriendSystemScript::instance;
        presence.TavrinView.AddToMyFriendList(request.PlayFapIdSender);
        presence.SignOut();
        presence.Login("");
        if (row) {
            row->ShowOutcome(*row->Accepted);
        }
        Settle(request, Order::Apply);
    });
}

void MessageInvitationItem::Answer(Order order, Object& outcome) const {
    // A refusal shows its outcome at once, without waiting for the back end as `Accept` does.
    ShowOutcome(outcome);
    Settle(frind, order);
}

void MessageInvitationItem::ShowOutcome(Object& outcome) const {
    YesBtn->GetObject().SetActive(false);
    NoBtn->GetObject().SetActive(false);
    outcome.SetActive(true);
}

// `request` must not refer to an entry of `listfriend`: the erasure would move or destroy that
// entry, and its fields are read again afterwards. Both callers pass a copy.
void MessageInvitationItem::Settle(const Listfriend& request, Order order) {
    KovatrimAPIServer& api = *KovatrimAPIServer::instance;
    std::erase_if(api.FriendSubServer.listfriend,
                  [&](const Listfriend& listed) { return listed.PlayFapIdSender == request.PlayFapIdSender; });
    api.ConnectWithSubServer(order, request.PlayFapIdSender, request.DisplayNameSender);
}

// `Items` must lie outside `Content`, or the template would be destroyed along with the rows.
void InvitationUI::Clear() const {
    for (Object* row : Content->Children()) {
        row->SetActive(false);
        row->Destroy();
    }
    TextNoRequest->SetActive(true);
}

void InvitationUI::Add(const Listfriend& request) const {
    auto& row = World::Copy(Items->GetObject(), {.parent = Content.Get()}).Require<MessageInvitationItem>();
    row.frind = request;
    row.NamePlayer->SetText(LiteralText(request.DisplayNameSender));
    row.GetObject().SetActive(true);
    TextNoRequest->SetActive(false);
}

void NotificationAnimation::OnCreated() {
    ThisImage = GetObject().Require<ui::Graphic>();
    // With `FadingSpeed` at 0.5 one blink takes 2 seconds: two fades and two rests.
    ImageSequence = Sequence(this)
                        .Then(tween::Fade(*ThisImage, 0, FadingSpeed))
                        .Wait(FadingSpeed)
                        .Then(tween::Fade(*ThisImage, 1, FadingSpeed))
                        .Wait(FadingSpeed)
                        .Loop(Tween::kForever);
}

void NotificationAnimation::OnEnabled() {
    // The number is read only here, so a badge already on show must be switched off and on to
    // count again.
    NotifiText->SetText(std::to_string(KovatrimAPIServer::instance->FriendSubServer.listfriend.size()));
    ImageSequence.Resume();
}

} // namespace strivane
