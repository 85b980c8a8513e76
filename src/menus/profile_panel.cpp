/*
 * Lets the player pick a name and a gender and sends both to the back-end client. Choose records
 * the gender, and neither the typed name nor the guest's name is sent until one is picked.
 * OnEnabled refreshes what depends on the sign-in and the stored name, while OnStart wires the
 * buttons and shows the country.
 */
#include "menus/profile_panel.h"

#include "backend/api_server.h"
#include "backend/sign_in.h"
#include "core/const_variable.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "core/panels/message_ui.h"
#include "core/registries.h"
#include "core/widgets/taps.h"
#include "platform/base/log.h"
#include "platform/text/utf8.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/text_input.h"

namespace strivane {
namespace {

constexpr std::size_t kShortestName = 3;
constexpr std::size_t kGuestDigits = 5;

} // namespace

void UserUI::OnEnabled() {
    FaceBookButton->GetObject().SetActive(FaceBookScript::IsOffered());
    FaceBookScript::ShowCaption(*FaceBookText);
    // A player with a linked account is not offered a guest's name.
    GuestButton->GetObject().SetActive(!FaceBookScript::IsLinked());
    GetInformationResult();
}

void UserUI::OnStart() {
    ShowCountry();
    OnTap(SaveButton, this, [this] { SaveButton_Onclick(); });
    OnTap(GuestButton, this, [this] { Guest_OnClick(); });
    MaleButton->clicked.Add(this, [this] { Choose(Enums::Gender::Male); });
    FemaleButton->clicked.Add(this, [this] { Choose(Enums::Gender::Female); });
    FaceBookButton->clicked.Add(this, [] { FaceBookScript::Instance->FacebookLogin(); });
    AppleLoginButton->clicked.Add(this, [] { LogInfo("AppleLoginButton pressed"); });
    AppleLoginButton->GetObject().SetActive(false);
    if (CloseButton) {
        OnTap(CloseButton, this, [this] { GetObject().SetActive(false); });
    }
}

void UserUI::GetInformationResult() const {
    // Without a stored name the field is left alone, so text that is already in it stays.
    if (!GameManager::Player.NamePlayer.empty()) {
        Username->SetValue(GameManager::Player.NamePlayer);
    }
}

// The gender is checked before the name, so a player who lacks both hears about the gender first.
// The name needs at least three characters: "Al" is refused and "Ali" is sent.
void UserUI::SaveButton_Onclick() {
    MessageUI& box = *GameManager::instance->Message;
    if (Gender == Enums::Gender::None) {
        box.Present(this, {.text = "FR.Gender"});
    } else if (CountCharacters(Username->Value()) < kShortestName) {
        box.Present(this, {.title = "FR.MsgNotice", .text = "FR.3Characters"});
    } else {
        KovatrimAPIServer::instance->SetUserNamePlayer(Username->Value(), static_cast<int>(Gender));
    }
}

void UserUI::Guest_OnClick() {
    if (Gender == Enums::Gender::None) {
        GameManager::instance->Message->Present(this, {.text = "FR.SelectGender"});
        return;
    }
    // The name ends in the last five characters of the hash of the player's id: a hash ending in
    // "9f3c2" gives a name ending in "-9f3c2".
    const std::string digest = ScurityCore::GetHash(KovatrimAPIServer::instance->PlayerId());
    const std::string name =
        fmt::format("{}-{}", ConstVariable::BackEndPlayer::Guest, digest.substr(digest.size() - kGuestDigits));
    LogInfo("{}", name);
    KovatrimAPIServer::instance->SetUserNamePlayer(name, static_cast<int>(Gender));
}

void UserUI::Choose(Enums::Gender gender) {
    Gender = gender;
    MaleMark->SetActive(gender == Enums::Gender::Male);
    FemaleMark->SetActive(gender == Enums::Gender::Female);
}

void UserUI::ShowCountry() const {
    const FlagsContry& flags = *GameManager::instance->flagsContry;
    // An unknown country falls back to the entry for "TR". If that is missing too, the widgets
    // keep what they show.
    const flagsScriptItem* own = flags.Find(GameManager::Player.Contry);
    if (const flagsScriptItem* country = own != nullptr ? own : flags.Find("TR")) {
        UserContry->ImageFage->picture = country->FlagContry;
        UserContry->NameCountryTxt->SetText(country->NameContry);
    }
}

} // namespace strivane
