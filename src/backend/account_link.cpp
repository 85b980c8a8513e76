/*
 * Moves the player from the device's account to that of a signed-in user through a chain of
 * callbacks. BeginLink reads back the device's save, the device's account takes a guest name, and
 * then come the login, the combined info, the linked record and, if needed, the player's choice.
 * The chain ends in CompleteLink, which stores the new identity, or in FailLink, which resumes the
 * old login. Throughout, _link holds the user and uploads are held back. Two stored keys let
 * RestoreAfterCutLink repair a link that never reached either end.
 */
#include "backend/api_server.h"
#include "backend/cloud_save.h"
#include "backend/save_record.h"
#include "backend/sign_in.h"
#include "core/const_variable.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "core/logger.h"
#include "economy/economy_script.h"
#include "menus/main_ui.h"
#include "platform/services/back_end.h"
#include "platform/services/social.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/device.h"

#include <fmt/core.h>

#include <limits>

namespace strivane {
namespace {

namespace keys = ConstVariable::BackEndPlayer;

constexpr const ScurityCore& store = GameManager::Scurity;

/// The device account's own name, while a link has it under a guest name. A link that is cut short, by a crash or a
/// quit, leaves the key behind, and the next login gives the name back.
constexpr const char* kNameBeforeLinkKey = "NameBeforeLink";
/// The other account's record has been applied here, while the player was still to choose.
constexpr const char* kLinkedRecordKey = "LinkedRecordApplied";

// Joins the last five characters of the id's hash to the last three of the time's hash: endings
// "4b7e2" and "9f1" give the guest prefix, a hyphen and "4b7e29f1". Shorter hashes would make
// substr throw.
std::string GuestName(std::string_view playerId) {
    const std::string own = ScurityCore::GetHash(playerId);
    const std::string moment = ScurityCore::GetHash(FormatDateTime(SystemDateTime()));
    return fmt::format("{}-{}{}", keys::Guest, own.substr(own.size() - 5), moment.substr(moment.size() - 3));
}

// A key that is present with an empty value counts as no save, and so does any save while saving
// is switched off.
bool HoldsSave(const CombinedInfo& info) {
    const auto save = info.UserData.find(keys::SaveLoad);
    return DataInitialize::Get().SettingGame.SaveAndLoad && save != info.UserData.end() && !save->second.Value.empty();
}

void StoreIdentity(const LinkedIdentity& identity) {
    store.Writing(keys::FacebookNameWithId, identity.nameWithId);
    store.Writing(keys::HashFaceBookId, ScurityCore::GetHash(identity.userId));
    store.Writing(keys::FacebookId, identity.userId);
    store.Writing(keys::FacebookName, identity.name);
    store.EnableChicking(ConstVariable::FilesSetting::IsFBLogin);
    ScurityCore::Installation::IdDevice(true);
    // The picture in memory changes only once the file is written, so the two agree.
    if (identity.picture &&
        DataFolder::Get().Write(KovatrimAPIServer::kProfilePictureFile, identity.picture.Rasterise(0).EncodePng())) {
        GameManager::Player.PicturePlayer = identity.picture;
    }
}

} // namespace

void KovatrimAPIServer::BeginLink(LinkedIdentity identity) {
    _link = std::move(identity);
    // FailLink puts this copy back, and CompleteLink takes the old player id from it.
    InfoPlayerPayloadCash = InfoPlayerPayload;
    GameManager::instance->WaitingPanel(true);
    // The linked record will replace the device's state before the player chooses, and the game may end in between.
    KovatrimAPISaveLoad::instance->Save();
    // Released by both ends of the link. In between, the back end is logged in to the other
    // account, so an upload could put one account's progress into the other's record.
    KovatrimAPISaveLoad::instance->HoldUploads(true);
    const auto OnLoadOldData = [this](bool read) {
        if (read) {
            ChangeDisplayNameToGuest();
        } else {
            FailLink(true)({.Message = "the device's save could not be read"});
        }
    };
    KovatrimAPISaveLoad::instance->LoadOld(this, OnLoadOldData);
}

// Returns the callback instead of failing at once, so where no request is pending the result is
// called on the spot with a made-up error. Without showPrompt the game goes back to the device's
// account without the offline prompt.
std::function<void(const BackEndError&)> KovatrimAPIServer::FailLink(bool showPrompt) {
    return [this, showPrompt](const BackEndError& error) {
        KovatrimCore::Logger::LogError("The account was not linked: " + error.Message);
        _link.reset();
        social::LogOut();
        // Playerid still names the device's login, because only CompleteLink replaces it. The
        // login is resumed before the name is sent, so that the request reaches the device's
        // account, and the payload is restored before DisplayName() reads from it.
        BackEnd::Get().ResumeLogin(Playerid);
        InfoPlayerPayload = InfoPlayerPayloadCash;
        if (DisplayName().empty()) {
            store.DeleteData(kNameBeforeLinkKey);
        } else {
            // The key goes only when the server has confirmed the name. If this request fails, the
            // key stays for the next login.
            BackEnd::Get().Send(this, SetDisplayNameRequest{DisplayName()}, [this](const auto&) {
                store.DeleteData(kNameBeforeLinkKey);
                UpdateNamePlayer();
            });
        }
        KovatrimAPISaveLoad::instance->HoldUploads(false);
        GameManager::instance->WaitingPanel(false);
        if (showPrompt) {
            OnLoginFailure();
        }
    };
}

void KovatrimAPIServer::ChangeDisplayNameToGuest() {
    if (!DisplayName().empty()) {
        // Written before the request, so that a crash after the server has renamed the account
        // still leaves the old name on the device.
        store.Writing(kNameBeforeLinkKey, DisplayName());
    }
    const auto onRenamed = [this](const AccountInfo& account) {
        UpdateNamePlayer(PlayerId(), account.DisplayName);
        LoginServerAfterFacebook();
    };
    BackEnd::Get().Send(this, SetDisplayNameRequest{GuestName(PlayerId())}, onRenamed, FailLink(false));
}

void KovatrimAPIServer::LoginServerAfterFacebook() {
    // The custom id depends only on the user's id, so the same user reaches the same account from
    // another device. The first such login creates it.
    const LoginRequest request{.CustomId = ScurityCore::GetHash(_link->userId),
                               .CreateAccount = true,
                               .TitleId = ConstVariable::BackEnd::TitleId,
                               .CountryCode = Device::CountryCode()};
    const auto OnLoginSuccessFacebook = [this](const LoginResult&) { GetCombinedInfoFacebook(true); };
    BackEnd::Get().Send(this, request, OnLoginSuccessFacebook, FailLink(true));
}

// An account without a display name is taken for a new one, but only on the first request. The
// second comes after the name and the defaults were written, and goes on even with an empty name,
// so the chain cannot loop.
void KovatrimAPIServer::GetCombinedInfoFacebook(bool isFirst) {
    const auto onInfo = [this, isFirst](const CombinedInfo& info) {
        if (info.Profile.PlayerId.empty()) {
            FailLink(true)({.Message = "the reply has no profile"});
        } else if (isFirst && info.Profile.DisplayName.empty()) {
            SetUserNamePlayerByFacebook();
        } else {
            SetInfoPlayerPayLoad(info);
        }
    };
    BackEnd::Get().Send(this, CombinedInfoRequest{}, onInfo, FailLink(true));
}

// Reads from the bottom up: the name is sent first, then the first part of the defaults, then the
// second, and last the combined info is asked for again. Each step starts only when the one before
// has succeeded.
void KovatrimAPIServer::SetUserNamePlayerByFacebook() {
    const auto UpdateDataDevice2 = [this](const Done&) {
        BackEnd::Get().Send(
            this, NewAccountDefaults()[1], [this](const Done&) { GetCombinedInfoFacebook(false); }, FailLink(true));
    };
    const auto UpdateDateDevice1 = [this, UpdateDataDevice2](const AccountInfo&) {
        BackEnd::Get().Send(this, NewAccountDefaults()[0], UpdateDataDevice2, FailLink(true));
    };
    BackEnd::Get().Send(this, SetDisplayNameRequest{_link->nameWithId}, UpdateDateDevice1, FailLink(false));
}

void KovatrimAPIServer::SetInfoPlayerPayLoad(const CombinedInfo& payload) {
    InfoPlayerPayload = payload;
    if (HoldsSave(payload)) {
        // Experience that the device's account has not been told of must not end up in the other's record.
        EconomyScript::ConfirmXP(std::numeric_limits<int>::max());
    }
    // The payload is already replaced here, since ShowSaveLoad looks in it for the linked save.
    KovatrimAPISaveLoad::instance->Load(this, [this] { ShowSaveLoad(); });
}

void KovatrimAPIServer::ShowSaveLoad() {
    // Without a record that was really read, going on could end in saving over the linked
    // account's progress.
    if (Data->SettingGame.SaveAndLoad && !KovatrimAPISaveLoad::instance->HasReadAccount()) {
        FailLink(true)({.Message = "the linked account's save could not be read"});
        return;
    }
    GameManager::instance->WaitingPanel(false);
    if (HoldsSave(InfoPlayerPayload)) {
        // Set before the player is asked, so that a quit at the prompt is noticed at the next
        // login.
        store.EnableChicking(kLinkedRecordKey);
    }
    // There is a choice only between two sets of progress: a save in the linked account and a
    // named player on the device. Otherwise, or with no main UI to ask in, the link completes at
    // once.
    if (HoldsSave(InfoPlayerPayload) && !GameManager::Player.NamePlayer.empty() && MainUIScript::instance) {
        // Not through the panel stack: the back key must not make this choice.
        AfterGetFaceBook();
        MainUIScript::instance->AccountUI->SetActive(true);
    } else {
        CompleteLink(false);
    }
}

// Needs a link under way, because _link is dereferenced. From here the device belongs to the
// linked account, and with both repair keys deleted the next login has nothing to undo.
void KovatrimAPIServer::CompleteLink(bool keepDeviceProgress) {
    KovatrimAPISaveLoad& cloud = *KovatrimAPISaveLoad::instance;
    Player& player = GameManager::Player;
    Playerid = BackEnd::Get().Login();
    StoreIdentity(*std::exchange(_link, std::nullopt));
    store.DeleteData(kNameBeforeLinkKey);
    store.DeleteData(kLinkedRecordKey);
    store.Writing(keys::PlayId, Playerid.PlayerId);
    store.Writing(keys::PlayerName, DisplayName());
    player.NamePlayer = DisplayName();

    // A device account that had a name is passed on with its old id beside the new one. One
    // without a name sends only the current player.
    if (InfoPlayerPayloadCash.Profile.DisplayName.empty()) {
        UpdateNamePlayer();
    } else {
        UpdateNamePlayer(InfoPlayerPayloadCash.Profile.PlayerId, PlayerId(), DisplayName());
    }
    if (keepDeviceProgress) {
        // Applied before it is uploaded, so that the choice holds even if the upload fails.
        cloud.PlayerSaveLoad = cloud.PlayerSaveLoadOld;
        cloud.SetPlayerSaveAndLoadToPlayer();
    }
    // Uploads resume only after the chosen progress is in place, so the save that follows carries
    // the player's choice.
    cloud.HoldUploads(false);
    cloud.Save();
    UpdateXPPlayer(player.XPLevel, player.XPPoint);
    GetFriendsList();
    AfterGetFaceBook();
}

bool KovatrimAPIServer::RestoreAfterCutLink(const CombinedInfo& info) {
    // The device's own record, which the login brings, gives back its claims.
    if (store.Chicking(kLinkedRecordKey) && !FaceBookScript::IsLinked()) {
        ForgetRestoredClaims();
    }
    store.DeleteData(kLinkedRecordKey);
    const std::optional<std::string> before = store.ReadText(kNameBeforeLinkKey);
    // Nothing is left to rename when no name was kept, when the link was completed, or when the
    // account already bears the old name.
    if (!before || FaceBookScript::IsLinked() || info.Profile.DisplayName == *before) {
        store.DeleteData(kNameBeforeLinkKey);
        return false;
    }
    const auto onRenamed = [this, info](const AccountInfo& account) {
        store.DeleteData(kNameBeforeLinkKey);
        // The reply was captured as a constant, so a copy takes the restored name, in both places
        // that hold it, before the login goes on.
        CombinedInfo renamed = info;
        renamed.Profile.DisplayName = renamed.Account.DisplayName = account.DisplayName;
        OnCombinedInfo(renamed);
        if (DisplayName() == account.DisplayName) {
            UpdateNamePlayer();
        }
    };
    const auto onRefused = [this, info](const BackEndError& error) {
        // Someone else may have taken the name meanwhile. The guest name then stays; the key stays only when the
        // server did not answer, so that the next login asks again.
        if (error.Status != 0) {
            store.DeleteData(kNameBeforeLinkKey);
        }
        KovatrimCore::Logger::LogWarning("The name from before a link that was cut short is lost: " + error.Message);
        OnCombinedInfo(info);
    };
    // Owned by the login chain, not by this component, so a reply that comes after the chain was
    // abandoned does not continue it.
    BackEnd::Get().Send(Chain(), SetDisplayNameRequest{*before}, onRenamed, onRefused);
    return true;
}

void KovatrimAPIServer::AfterGetFaceBook() {
    GameManager::instance->WaitingPanel(false);
    // The link can end in a scene without the main UI.
    if (MainUIScript::instance) {
        MainUIScript::instance->OnLinkChanged();
    }
}

} // namespace strivane
