#pragma once

#include "core/panels/panel.h"
#include "platform/ui/picture.h"

namespace strivane {

namespace ui {
class Button;
class Slider;
class Text;
} // namespace ui

/// The volumes, the language, the cloud save, the privacy page and the withdrawal of the account.
class SettingUI : public GlobalGenericClass {
public:
    static inline Handle<SettingUI> instance;

    Handle<ui::Button> ApplyButton, DefaultButton, LogoutButton, WithDrowButton, PrivacyPolicyButton, SaveButton,
        LoadButton, LanguageButton;
    Handle<ui::Slider> Mainslider;
    Handle<ui::Slider> Effectslider;
    /// Of the privacy page; the server's own page when it is empty.
    std::string URL;

    void Show() override;
    /// Sets the sliders to their middle after a tap, else to what is stored.
    void DefaultStatus(bool ByClick);
    void SetValueSound() const;
    void SetValueEffect() const;
    /// Gives the whole mix the level of the effects slider.
    void SetValueSoundEffect() const;
    void LogoutFromFacebook() const;
    void ShowMessageWithDrow();
    void ShowLogoutButton() const;

    void OnCreated() override { instance = this; }
    void OnStart() override;

    STRIVANE_FIELDS(SettingUI, ApplyButton, DefaultButton, LogoutButton, WithDrowButton, PrivacyPolicyButton,
                    SaveButton, LoadButton, LanguageButton, Mainslider, Effectslider, URL)
};

/// Switches the tabs of the settings.
class SettingUIContainer : public Component {
public:
    Handle<ui::Button> AudioBtn, DataBtn, WithdrawBtn, PolicyBtn;
    Handle<Object> AudioPanel, DataPanel, WithdrawPanel, PolicyPanel;
    Handle<ui::Text> ApplyBtnTxt;
    /// Of the selected tab, and of the others.
    Picture GreenBtnSprite;
    Picture YellowBtnSprite;

    void AudioClicked() { Select(AudioPanel, "FR.MsgApply"); }
    void DataClicked() { Select(DataPanel, "FR.MsgOK"); }
    void WithdrawClicked() { Select(WithdrawPanel, "FR.MsgOK"); }
    void PolicyClicked() { Select(PolicyPanel, _captionKey); }

    void OnStart() override;

    STRIVANE_FIELDS(SettingUIContainer, AudioBtn, DataBtn, WithdrawBtn, PolicyBtn, AudioPanel, DataPanel, WithdrawPanel,
                    PolicyPanel, ApplyBtnTxt, GreenBtnSprite, YellowBtnSprite)

private:
    void Select(Handle<Object> panel, const char* captionKey);

    const char* _captionKey = "";
};

} // namespace strivane
