/*
 * Drives one reusable message box and the pop-up that points at an item. Present writes a
 * message's texts, tones and callbacks into the widgets, then makes the box visible, on or off the
 * panel stack. A press travels from the button through OkClicked or CancelClicked to the handler
 * that Answer put there.
 */
#include "core/panels/message_ui.h"

#include "core/panels/panel_stack.h"
#include "core/sound_manager.h"
#include "localisation/language_manager.h"
#include "platform/data/theme.h"
#include "platform/ui/box.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/screen.h"
#include "platform/ui/text.h"

namespace strivane {
namespace {

using Enums::SpriteMessage;

/// In canvas units: from what is explained to its bubble, and from the bubble to the edge of the screen.
constexpr float kBubbleGap = 64;
constexpr float kScreenMargin = 24;

/// Gives a button of the shared widget, its lip, face and label, the shades of one of the theme's tones.
void Retone(ui::Button& button, ui::Text& label, std::string_view tone) {
    // Tone "green", for example, reads "green-deep", "green-ink" and "green-light"; a name that
    // yields no colour falls back to white.
    const auto shade = [tone](std::string_view suffix) {
        const std::string name = std::string(tone) + std::string(suffix);
        return theme::ParseColour(name).value_or(kWhite);
    };
    if (auto* lip = button.GetObject().Get<ui::Box>()) {
        lip->colour = shade("-deep");
        lip->rimColour = shade("-ink");
    }
    if (ui::Box* face = button.face ? button.face->Get<ui::Box>() : nullptr) {
        face->colour = shade("-light");
        face->bottom = shade("");
    }
    label.SetOutlineColour(shade("-ink"));
}

} // namespace

void MessageUI::OnLoaded() {
    // Not in OnCreated: the first message is filled in, fonts and all, before the box is first active.
    _oldFontTitleText = TitleText->GetFont();
    _oldFontTextMessge = TextMessge->GetFont();
    _oldFontTextOkButon = TextOkButon->GetFont();
    _oldFontTextCancleButton = TextCancleButton->GetFont();
}

void MessageUI::OnStart() {
    ButtonOk->clicked.Add(this, [this] { OkClicked.Raise(); });
    ButtonCancle->clicked.Add(this, [this] { CancelClicked.Raise(); });
}

// Present sets Cancel afresh but leaves OK alone, so an OK button switched off for one message
// comes back here.
void MessageUI::OnDisabled() {
    EnableOkButton(true);
    EnableCancelButton(true);
}

void MessageUI::Present(Owner owner, const Message& message) {
    IconSprite(message.icon);
    // Remembered for later: a message without a title repeats the last one, at first
    // "FR.MsgNotice".
    _title = message.title.value_or(_title);
    _title.ShowIn(*TitleText);
    message.text.ShowIn(*TextMessge);
    message.ok.ShowIn(*TextOkButon);
    Retone(*ButtonOk, *TextOkButon, message.okTone);
    Retone(*ButtonCancle, *TextCancleButton, message.cancelTone);
    if (message.cancel) {
        message.cancel->ShowIn(*TextCancleButton);
    }
    EnableCancelButton(message.cancel.has_value());
    Answer(OkClicked, owner, message.onOk, !message.staysAfterOk);
    Answer(CancelClicked, owner, message.onCancel, true);

    if (message.backKeyCloses) {
        Show();
    } else {
        // An earlier message may have left the box listed, and the back key would then close this
        // one. Show would list it again, so its other steps are done here.
        std::erase(ManagerUIs::instance->FEFOUIs, Handle<GlobalGenericClass>(this));
        GetObject().SetActive(true);
        RestoreEnglishFonts();
    }
}

void MessageUI::Answer(Event<>& answered, Owner owner, std::function<void()> action, bool hides) {
    // Drops the previous message's handler; otherwise one press would run both actions.
    answered.Clear();
    answered.Add(this, [this, owner, hides, action = std::move(action)] {
        SoundManager::PlayButtonSound();
        // First, so that the action can put up the next message.
        if (hides) {
            Hide();
        }
        // What the action captured may be gone along with its owner. An empty std::function is
        // skipped too, since calling it would throw.
        if (action && owner) {
            action();
        }
    });
}

void MessageUI::Show() {
    GlobalGenericClass::Show();
    RestoreEnglishFonts();
}

// Only English returns to the fonts kept by OnLoaded; in any other language the fields keep the
// fonts they have by now.
void MessageUI::RestoreEnglishFonts() {
    if (LanguageManager::Get().language == Enums::LanguageSymbol::En) {
        TitleText->SetFont(_oldFontTitleText);
        TextMessge->SetFont(_oldFontTextMessge);
        TextOkButon->SetFont(_oldFontTextOkButon);
        TextCancleButton->SetFont(_oldFontTextCancleButton);
    }
}

void MessageUI::IconSprite(SpriteMessage kind) {
    if (!Icon) {
        return;
    }
    const std::pair<SpriteMessage, const Picture*> pictures[] = {{SpriteMessage::Comfirmation, &ComfirmationSprite},
                                                                 {SpriteMessage::Error, &ErrorSprite},
                                                                 {SpriteMessage::True, &TrueSprite},
                                                                 {SpriteMessage::notification, &NotificationSprite}};
    // Hidden first, so that a kind outside the table, such as none, leaves no stale picture
    // showing.
    EnableIcon(false);
    for (const auto& [pictured, picture] : pictures) {
        if (pictured == kind) {
            Icon->picture = *picture;
            EnableIcon(true);
        }
    }
}

void MessageUI::EnableOkButton(bool on) {
    ButtonOk->GetObject().SetActive(on);
}

void MessageUI::EnableCancelButton(bool on) {
    ButtonCancle->GetObject().SetActive(on);
}

void MessageUI::EnableIcon(bool on) {
    Icon->GetObject().SetActive(on);
}

void MessageUI::SetFocasSpote(const Object& object) {
    if (FocasSpote) {
        FocasSpote->SetPosition(object.Position());
    }
}

void MessageUI::ReturnFocasSpote() {
    if (DefualtFocasSpote) {
        SetFocasSpote(*DefualtFocasSpote);
    }
}

void InfoMessageUI::PointAt(const Object& anchor) {
    const auto* rect = anchor.Get<ui::Rect>();
    const Vec3 at = TransformPoint(anchor.WorldMatrix(), Vec3(rect != nullptr ? rect->Bounds().Centre() : Vec2(), 0));
    Content->SetPosition(at);
    const Vec2 screen = ui::Screen::CanvasSize();
    ui::Rect& bubble = ui::Rect::Of(*Bubble);
    const Vec2 half = bubble.Size() / 2.0f;

    const float rise = half.y + kBubbleGap;
    // On a canvas 1080 high, a bubble 200 high has half.y 100 and rise 164. It goes above while
    // at.y is at most 792 (792 + 164 + 100 + 24 = 1080), otherwise below.
    const bool fitsAbove = at.y + rise + half.y + kScreenMargin <= screen.y;
    // Keeps both side edges on the screen. std::clamp needs ordered bounds, so the canvas must be
    // at least 48 units wider than the bubble.
    const float x = std::clamp(at.x, half.x + kScreenMargin, screen.x - half.x - kScreenMargin);
    // Relative to Content, which already stands on the anchor: an at.x of 100 clamped to 224 gives
    // an x offset of 124.
    bubble.SetOffset({x - at.x, fitsAbove ? rise : -rise});
    Tip->SetLocalPosition({0, fitsAbove ? kBubbleGap : -kBubbleGap, 0});
}

} // namespace strivane
