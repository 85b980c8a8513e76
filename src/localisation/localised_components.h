#pragma once

#include "core/enums.h"
#include "platform/scene/component.h"
#include "platform/text/font.h"
#include "platform/ui/picture.h"

// Components that put a text or a picture of the current language on their own object.

namespace strivane {

namespace ui {
class Text;
}

/// Shows a language key, and follows every change of language. A missing key leaves the text that the data gave.
class TextChanger : public Component {
public:
    std::string Key;
    Handle<ui::Text> text;

    void ChangeText();

    void OnCreated() override;
    void OnStart() override { ChangeText(); }
    void OnDestroyed() override;

    STRIVANE_FIELDS(TextChanger, Key)

private:
    Font _oldFont;
};

/// Shows the name of an item type, each time it is enabled.
class TextSupportTextChanger : public Component {
public:
    Enums::TypeItem type = Enums::TypeItem::None;
    Handle<ui::Text> thisText;

    void OnEnabled() override;

    STRIVANE_FIELDS(TextSupportTextChanger, type)
};

/// Shows a key of the older tables, each time it is enabled.
class KovatrimElementLanguage : public Component {
public:
    std::string Key;

    void OnEnabled() override;

    STRIVANE_FIELDS(KovatrimElementLanguage, Key)
};

/// Shows one Arabic text whatever the language.
class ArabicTextWriter : public Component {
public:
    std::string TheArabicText;

    void OnStart() override;

    STRIVANE_FIELDS(ArabicTextWriter, TheArabicText)
};

/// Swaps a picture that carries lettering.
class PlayTextScript : public Component {
public:
    static inline Handle<PlayTextScript> instance;

    Picture spriteEnglish;
    Picture spriteTurkish;
    Picture spriteArabic;

    void SetSprite();

    void OnCreated() override { instance = this; }
    void OnEnabled() override { SetSprite(); }

    STRIVANE_FIELDS(PlayTextScript, spriteEnglish, spriteTurkish, spriteArabic)
};

} // namespace strivane
