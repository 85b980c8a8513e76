#pragma once

#include "platform/scene/component.h"
#include "platform/scene/tween.h"
#include "wire/web_api.h"

namespace strivane {

namespace ui {
class Button;
class Graphic;
class Text;
} // namespace ui

/// One friend request, with its two answers.
class MessageInvitationItem : public Component {
public:
    KovatrimFriend::Listfriend frind;
    Handle<ui::Text> NamePlayer;
    Handle<ui::Button> YesBtn;
    Handle<ui::Button> NoBtn;
    /// One of these takes the place of the buttons.
    Handle<Object> Accepted;
    Handle<Object> Refused;

    void OnStart() override;

    STRIVANE_FIELDS(MessageInvitationItem, NamePlayer, YesBtn, NoBtn, Accepted, Refused)

private:
    void Accept() const;
    void Answer(Enums::FriendAndChallenge order, Object& outcome) const;
    void ShowOutcome(Object& outcome) const;
    /// Takes every request of the sender off the list, and gives the web API the answer.
    static void Settle(const KovatrimFriend::Listfriend& request, Enums::FriendAndChallenge order);
};

/// The requests tab of the friends panel.
class InvitationUI : public Component {
public:
    Handle<Object> TextNoRequest;
    /// What a row is copied from, and the parent of the rows.
    Handle<MessageInvitationItem> Items;
    Handle<Object> Content;

    void Clear() const;
    void Add(const KovatrimFriend::Listfriend& request) const;

    STRIVANE_FIELDS(InvitationUI, TextNoRequest, Items, Content)
};

/// The blinking badge with the number of friend requests.
class NotificationAnimation : public Component {
public:
    /// The seconds of a fade, and of the rest after it.
    float FadingSpeed = 0.5f;
    Handle<ui::Text> NotifiText;
    Handle<ui::Graphic> ThisImage;
    Tween ImageSequence;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { ImageSequence.Pause(); }

    STRIVANE_FIELDS(NotificationAnimation, FadingSpeed, NotifiText)
};

} // namespace strivane
