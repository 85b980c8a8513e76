/*
 * Fills one row of the friends list and handles taps on it. The player's own row takes its data
 * from the local player whenever it is enabled, while a friend's row is given its name from
 * outside and asks the back end for the rest. `ShowStatus` sets the online marker, and that
 * marker, not `status`, decides whether a tap selects the friend and opens the choice of a city.
 */
#include "menus/friends/friend_row.h"

#include "backend/api_server.h"
#include "core/const_variable.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "localisation/language_manager.h"
#include "menus/friends/challenge_screens.h"
#include "menus/friends/friends_panel.h"
#include "online/friend_challenges.h"
#include "platform/text/markup.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "wire/numbers.h"

#include <fmt/core.h>

namespace strivane {

void FirendItemsUI::OnEnabled() {
    if (!isPlayer) {
        return;
    }
    const Player& player = GameManager::Player;
    OneSign = player.OneSign;
    ShowName(player.NamePlayer);
    ShowLevel(player.XPLevel);
    // Without a picture of the player the row keeps the one it has.
    if (player.PicturePlayer) {
        ProfileIamge->picture = player.PicturePlayer;
    }
}

void FirendItemsUI::OnStart() {
    if (!isPlayer) {
        for (const Handle<ui::Button> button : {OnlineButton, ChallengeBtn}) {
            button->clicked.Add(this, [this] { OnlineButton_Onclick(); });
        }
    }
}

void FirendItemsUI::ShowName(const std::string& name) {
    NamePlayerStr = name;
    PlayerName->SetText(LiteralText(name));
}

void FirendItemsUI::ShowLevel(int level) {
    Level = level;
    XP->SetText(fmt::format("{} {}", LanguageManager::Get().GetText(*XP, "FR.Level"), level));
}

void FirendItemsUI::ShowStatus(bool online) {
    status = online;
    GetObject().SetActive(true);
    OnlinePoint->SetActive(online);
    ChallengeBtn->GetObject().SetActive(online);
}

void FirendItemsUI::CheckFrindly() {
    namespace keys = ConstVariable::BackEndPlayer;
    // Until the status is shown again the friend counts as offline, both for taps and for the
    // panel's ranking, since both ask `ShowsOnline`.
    OnlinePoint->SetActive(false);
    dataneed = {keys::XP, keys::Status, keys::UserFriends};
    KovatrimAPIServer::instance->GetFriendData(dataneed, OneSign, *this);
}

// If no connection matches, or its id is not a number, the old `TavrinId` stays. If several match,
// the last one with a numeric id wins.
void FirendItemsUI::SetTavrin() {
    for (const auto& online : KovatrimFriendSystemScript::instance->TavrinView.Friend()) {
        if (online.IdentityClient == OneSign) {
            TavrinId = ParseInt(online.Id).value_or(TavrinId);
        }
    }
}

void FirendItemsUI::OnlineButton_Onclick() const {
    SoundManager::PlayButtonSound();
    if (!ShowsOnline()) {
        return;
    }
    KovatrimAPIServer& api = *KovatrimAPIServer::instance;
    // The sender fields describe the friend and the others the player: for player `A1` and friend
    // `B2` the `Id` is `A1_B2`. The selection has to be stored before the panel opens, because
    // choosing a city there reads it with `value()`, which throws when nothing is selected.
    api.SelectedFriend = {.TavrinId = TavrinId,
                          .Id = fmt::format("{}_{}", api.PlayerId(), OneSign),
                          .PlayFapId = api.PlayerId(),
                          .DisplayName = api.DisplayName(),
                          .PlayFapIdSender = OneSign,
                          .DisplayNameSender = NamePlayerStr};
    GameManager::instance->GameMode = Enums::GameMode::Friend;
    FirendUI::Instance->InGame->Show();
}

} // namespace strivane
