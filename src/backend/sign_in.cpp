/*
 * Signs the player in to Facebook and out again, and keeps that session in step with the link
 * stored on the device. FacebookLogin leads to OnSignedIn, which fetches name and portrait and
 * hands them to KovatrimAPIServer::BeginLink. The stored FacebookId, not the session, decides
 * whether the game counts as linked: OnCreated ends a session that has no such id, and
 * FacebookLogout deletes it in the main scene.
 */
#include "backend/sign_in.h"

#include "backend/api_server.h"
#include "core/const_variable.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "localisation/localised_components.h"
#include "menus/main_ui.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/services/social.h"
#include "platform/storage/data_folder.h"
#include "platform/ui/text.h"

namespace strivane {
namespace {

constexpr const ScurityCore& store = GameManager::Scurity;

/// The name with five hexadecimal digits, so that it is very likely free.
std::string NameWithId(std::string_view name) {
    // The last two digits depend on the player's id and the next three on a random draw. Hashes
    // ending in 3f and a07 turn "Ann" into "Ann-3fa07".
    const std::string own = ScurityCore::GetHash(KovatrimAPIServer::instance->InfoPlayerPayload.Account.PlayerId);
    const std::string drawn = ScurityCore::GetHash(std::to_string(Random::Range(0, 10000)));
    return fmt::format("{}-{}{}", name, own.substr(own.size() - 2), drawn.substr(drawn.size() - 3));
}

} // namespace

void FaceBookScript::OnCreated() {
    const auto activate = [] {
        if (social::IsInitialised()) {
            social::ActivateApp();
        } else {
            LogError("Could't initialize fb");
        }
    };
    if (social::IsInitialised()) {
        activate();
    } else {
        // The second callback stops the game's time while the game is hidden, and lets it run
        // again afterwards.
        social::Initialise(activate, [](bool shown) { GameManager::SetTimeScale(shown ? 1 : 0); });
    }
    // A link that was cut short, by a crash for one, has left the device on its own account.
    if (!IsLinked()) {
        social::LogOut();
    }
    Instance = this;
}

bool FaceBookScript::IsLinked() {
    return store.Chicking(ConstVariable::BackEndPlayer::FacebookId);
}

bool FaceBookScript::IsOffered() {
    // All three must hold. A session without a stored id also hides the buttons, which covers the
    // time while a link is being made.
    return !IsLinked() && !social::IsLoggedIn() && DataInitialize::Get().SettingGame.FacebookButton != "0";
}

void FaceBookScript::ShowCaption(ui::Text& label) {
    auto& changer = label.GetObject().Require<TextChanger>();
    changer.Key = DataInitialize::Get().SettingGame.FacebookButton;
    // The caption is shown as it came first, so the label has words even if the changer has no
    // text to work on yet.
    label.SetText(changer.Key);
    if (changer.text) {
        changer.ChangeText();
    }
}

void FaceBookScript::FacebookLogin() {
    social::LogIn(this, "public_profile", [this](const social::LoginResult& result) {
        if (!result.error.empty()) {
            LogError("{}", result.error);
        } else if (result.cancelled) {
            LogWarning("The sign-in was cancelled");
        } else {
            OnSignedIn(result.userId);
        }
    });
}

void FaceBookScript::OnSignedIn(std::string userId) {
    LogInfo("facebook login true");
    FB_userID = std::move(userId);
    social::GraphResult profile = social::Graph("me?fields=name");
    social::GraphResult portrait = social::Graph("me/picture?type=square&height=128&width=128");
    // Without a name there is nothing to link, so the attempt ends here. A missing portrait does
    // not stop it and leaves an empty picture.
    if (!profile.error.empty() || profile.fields.empty()) {
        return;
    }
    FB_userName = profile.fields["name"];
    FB_userImage = portrait.picture ? Picture::FromBitmap(std::move(*portrait.picture)) : Picture();
    LogWarning("facebook login with name {}", FB_userName);
    KovatrimAPIServer::instance->BeginLink({FB_userID, FB_userName, NameWithId(FB_userName), FB_userImage});
}

void FaceBookScript::FacebookLogout() {
    if (!social::IsLoggedIn()) {
        return;
    }
    social::LogOut();
    // Outside the main scene only the session ends. The stored link stays, so IsLinked remains
    // true there.
    if (GameManager::CurrentScene != Enums::Scean::Main) {
        return;
    }
    store.DeleteData(ConstVariable::FilesSetting::IsFBLogin);
    store.DeleteData(ConstVariable::BackEndPlayer::FacebookId);
    DataFolder::Get().Remove(KovatrimAPIServer::kProfilePictureFile);
    GameManager::Player.PicturePlayer = {};
    // Told last, so that the menu finds the keys and the picture already gone.
    MainUIScript::instance->OnLinkChanged();
    MainUIScript::instance->UserUI->SetActive(true);
}

void FaceBookScript::FacebookShare() const {
    social::ShareLink(ShareAddress, "Check it out!", "good game !", SharePictureAddress);
}

void FaceBookScript::FacebookGameRequest() {
    social::AppRequest("Hey! Come and play this awesome game!", "Strivane");
}

void FaceBookScript::GetFriendsPlayingThisGame() {
    social::Graph("/me/friends");
}

} // namespace strivane
