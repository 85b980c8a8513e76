/*
 * Runs the settings: two volume sliders, the log-out, the cloud save, the privacy page, and the
 * withdrawal behind a warning. Show loads the stored levels into the sliders, and a slider's
 * change goes straight to SoundManager and the preferences, so the apply button has nothing left
 * to save and only hides the panel. The tabs belong to a separate component, which shows one page
 * at a time and changes the apply button's caption to suit it.
 */
#include "menus/settings_panel.h"

#include "backend/api_server.h"
#include "backend/cloud_save.h"
#include "backend/sign_in.h"
#include "core/const_variable.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "core/panels/message_ui.h"
#include "core/sound_manager.h"
#include "core/widgets/taps.h"
#include "localisation/language_manager.h"
#include "localisation/language_ui.h"
#include "menus/main_ui.h"
#include "platform/audio/audio_mixer.h"
#include "platform/base/log.h"
#include "platform/services/back_end.h"
#include "platform/services/social.h"
#include "platform/storage/browser.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace strivane {
namespace {

namespace keys = ConstVariable::FilesSetting;

// Runs once the player confirms the warning of ShowMessageWithDrow. The local data is reset first,
// then the picture file and the cloud save are removed, and the privacy panel opens last. The
// player's data is loaded again only when the tutorial setting is on.
void Withdraw() {
    DataInitialize& data = DataInitialize::Get();
    data.RestData();
    DataFolder::Get().Remove(KovatrimAPIServer::kProfilePictureFile);
    if (data.SettingGame.IsTutorial) {
        GameManager::instance->LoadPlayerData();
    }
    KovatrimAPISaveLoad::instance->Delete();
    MainUIScript::instance->PrivacyUI->SetActive(true);
}

} // namespace

void SettingUI::OnStart() {
    DefaultButton->clicked.Add(this, [this] { DefaultStatus(true); });
    LogoutButton->clicked.Add(this, [this] { LogoutFromFacebook(); });
    OnTap(ApplyButton, this, [this] { Hide(); });
    OnTap(WithDrowButton, this, [this] { ShowMessageWithDrow(); });
    OnTap(SaveButton, this, [] { KovatrimAPISaveLoad::instance->Save(); });
    OnTap(LoadButton, this, [] { KovatrimAPISaveLoad::instance->Load(); });
    OnTap(LanguageButton, this, [] { GameManager::instance->languageUI->Show(); });
    PrivacyPolicyButton->clicked.Add(this, [this] { Browser::Open(URL.empty() ? BackEnd::Get().Url() + "/" : URL); });
    Mainslider->changed.Add(this, [this] { SetValueSound(); });
    Effectslider->changed.Add(this, [this] { SetValueEffect(); });
}

void SettingUI::Show() {
    GlobalGenericClass::Show();
    DefaultStatus(false);
    ShowLogoutButton();
}

void SettingUI::ShowLogoutButton() const {
    LogoutButton->GetObject().SetActive(social::IsLoggedIn());
}

void SettingUI::DefaultStatus(bool ByClick) {
    SoundManager::PlayButtonSound();
    const auto level = [&](const char* key) {
        // The normal level serves twice: as what the default button sets, and as the fallback for
        // a volume that was never stored.
        return ByClick ? SoundManager::kNormalLevel : Preferences::Get().GetFloat(key, SoundManager::kNormalLevel);
    };
    Mainslider->SetValue(level(keys::MainSound));
    Effectslider->SetValue(level(keys::EffectSound));
    // Called outright, so both levels are applied and stored even if a slider already had its
    // value and reports no change.
    SetValueSound();
    SetValueEffect();
}

void SettingUI::SetValueSound() const {
    SoundManager::Get().Volume(Mainslider->Value());
    Preferences::Get().SetFloat(keys::MainSound, Mainslider->Value());
}

void SettingUI::SetValueEffect() const {
    SoundManager::Get().VolumeEffect(Effectslider->Value());
    Preferences::Get().SetFloat(keys::EffectSound, Effectslider->Value());
}

void SettingUI::SetValueSoundEffect() const {
    AudioMixer::Get().SetLevel("Master", AudioMixer::Decibels(Effectslider->Value()));
    Preferences::Get().SetFloat(keys::VolumeSound, Effectslider->Value());
}

void SettingUI::LogoutFromFacebook() const {
    SoundManager::PlayButtonSound();
    if (social::IsLoggedIn()) {
        FaceBookScript::FacebookLogout();
        // Checks the login state again, so the button goes away once the session has ended.
        ShowLogoutButton();
    } else {
        LogInfo("Player Not from facebook");
    }
}

void SettingUI::ShowMessageWithDrow() {
    // The tap itself deletes nothing: only onOk leads to Withdraw.
    MainUIScript::instance->MessageBox->Present(this, {.title = "FR.MsgWarning",
                                                       .text = "FR.WithdrawYourAccount",
                                                       .ok = "FR.MsgWithdraw",
                                                       .cancel = "FR.MsgCancel",
                                                       .okTone = "coral",
                                                       .cancelTone = "sky",
                                                       .onOk = Withdraw});
}

void SettingUIContainer::OnStart() {
    AudioBtn->clicked.Add(this, [this] { AudioClicked(); });
    DataBtn->clicked.Add(this, [this] { DataClicked(); });
    WithdrawBtn->clicked.Add(this, [this] { WithdrawClicked(); });
    PolicyBtn->clicked.Add(this, [this] { PolicyClicked(); });
    // The key is read from the member when the language changes, so the caption is that of the tab
    // open at that moment.
    LanguageManager::Get().LanguageChanged.Add(this,
                                               [this] { LanguageManager::Get().Fill(*ApplyBtnTxt, _captionKey); });
    AudioClicked();
}

// Only the pointer captionKey is kept, so its text must outlive the component; the callers pass
// literals or _captionKey itself. The policy tab does the latter and so keeps the caption of the
// tab before it: "FR.MsgOK" after the data tab, "FR.MsgApply" after the audio tab.
void SettingUIContainer::Select(Handle<Object> panel, const char* captionKey) {
    const std::pair<Handle<ui::Button>, Handle<Object>> tabs[] = {
        {AudioBtn, AudioPanel}, {DataBtn, DataPanel}, {WithdrawBtn, WithdrawPanel}, {PolicyBtn, PolicyPanel}};
    for (const auto& [button, page] : tabs) {
        page->SetActive(page == panel);
        button->GetObject().Require<ui::Image>().picture = page == panel ? GreenBtnSprite : YellowBtnSprite;
    }
    _captionKey = captionKey;
    LanguageManager::Get().Fill(*ApplyBtnTxt, captionKey);
}

} // namespace strivane
