#pragma once

#include "core/enums.h"
#include "core/panels/panel.h"
#include "localisation/wording.h"
#include "platform/scene/event.h"
#include "platform/text/font.h"
#include "platform/ui/picture.h"

#include <optional>

namespace strivane {

namespace ui {
class Image;
class Text;
} // namespace ui

/// All that one message says and does:
///
///     box->Present(this, {.title = "FR.MsgConfirmation", .text = "FR.QuitGame", .ok = "FR.MsgYes",
///                         .cancel = "FR.MsgNo", .onOk = [] { Engine::RequestQuit(); }});
struct Message {
    Enums::SpriteMessage icon = Enums::SpriteMessage::none;
    /// Without one the title stays as it was.
    std::optional<Wording> title;
    Wording text;
    Wording ok = "FR.MsgOK";
    /// Without one there is no Cancel button.
    std::optional<Wording> cancel;
    /// The buttons' tones, from the theme. Coral is for a refusal or for what cannot be undone; a second way forward
    /// that refuses nothing is sky.
    std::string_view okTone = "green";
    std::string_view cancelTone = "coral";
    /// Either button plays the button sound and hides the box before its action runs.
    std::function<void()> onOk;
    std::function<void()> onCancel;
    /// OK leaves the box up.
    bool staysAfterOk = false;
    /// False keeps the box off the panel stack, so that it has to be answered.
    bool backKeyCloses = true;
};

/// The modal message box. By itself it never hides: its buttons only raise their events, and the back key hides it
/// without raising them. Present sets all of it up.
class MessageUI : public GlobalGenericClass {
public:
    Handle<Object> FocasSpote;
    Handle<Object> DefualtFocasSpote;
    Picture ErrorSprite;
    Picture NotificationSprite;
    Picture TrueSprite;
    Picture ComfirmationSprite;
    Handle<ui::Text> TitleText;
    Handle<ui::Text> TextMessge;
    Handle<ui::Text> TextOkButon;
    Handle<ui::Text> TextCancleButton;
    Handle<ui::Button> ButtonOk;
    Handle<ui::Button> ButtonCancle;
    Handle<ui::Image> Icon;
    Event<> OkClicked;
    Event<> CancelClicked;

    /// Fills the box, replaces both callbacks and shows it. Once the owner is gone the buttons only close the box.
    void Present(Owner owner, const Message& message);

    void IconSprite(Enums::SpriteMessage kind);
    void EnableOkButton(bool on);
    void EnableCancelButton(bool on);
    void EnableIcon(bool on);
    void SetFocasSpote(const Object& object);
    void ReturnFocasSpote();

    void Show() override;

    void OnLoaded() override;
    void OnStart() override;
    void OnDisabled() override;

    STRIVANE_FIELDS(MessageUI, FocasSpote, DefualtFocasSpote, ErrorSprite, NotificationSprite, TrueSprite,
                    ComfirmationSprite, TitleText, TextMessge, TextOkButon, TextCancleButton, ButtonOk, ButtonCancle,
                    Icon)

private:
    void Answer(Event<>& answered, Owner owner, std::function<void()> action, bool hides);
    void RestoreEnglishFonts();

    /// The fonts of the four fields, as the data gave them.
    Font _oldFontTitleText, _oldFontTextMessge, _oldFontTextOkButon, _oldFontTextCancleButton;
    /// The last title, kept as a key because the language may have changed by the time it is shown again.
    Wording _title = "FR.MsgNotice";
};

/// The small pop-up that explains an item; see `GameManager::ShowInfomMessage`.
class InfoMessageUI : public GlobalGenericClass {
public:
    Handle<ui::Button> Button;
    Handle<ui::Text> ContentText;
    /// The point that is explained, with the bubble and the bubble's tip as its children.
    Handle<Object> Content;
    Handle<Object> Bubble;
    Handle<Object> Tip;

    /// Moves the content to the anchor, and its bubble as far as it takes to keep it on the screen.
    void PointAt(const Object& anchor);

    void OnStart() override { HideOnTap(Button); }

    STRIVANE_FIELDS(InfoMessageUI, Button, ContentText, Content, Bubble, Tip)
};

} // namespace strivane
