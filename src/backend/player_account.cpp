/*
 * Moves changes of the account between the back end and this device: gifts waiting in the mailbox
 * go to the wallet, a chosen name and gender are taken over, and XP totals are sent up. Names and
 * XP follow the same pattern, in which the device treats a change as settled only when the back
 * end has answered. The gifts are instead credited at once, guarded by a mark in the store.
 */
#include "backend/api_server.h"
#include "core/const_variable.h"
#include "core/game_manager.h"
#include "core/logger.h"
#include "core/panels/message_ui.h"
#include "economy/economy_script.h"
#include "menus/main_ui.h"
#include "online/friend_challenges.h"
#include "platform/base/log.h"
#include "platform/services/back_end.h"
#include "wire/numbers.h"

#include <fmt/format.h>

namespace strivane {
namespace {

namespace keys = ConstVariable::BackEndPlayer;

/// Takes what waits under a key of the mailbox, here and on the back end. What was taken is remembered beside the
/// balance until the back end has emptied the key, since the game may end or the request fail before that: the gift
/// that is then still waiting is emptied again, but not taken twice.
int EmptyMailbox(Owner owner, UserDataMap& userData, const char* key) {
    const auto record = userData.find(key);
    // A key that is absent or holds no number counts as 0, an empty mailbox.
    const int amount = record != userData.end() ? ParseInt(record->second.Value).value_or(0) : 0;
    const std::string takenKey = fmt::format("{}Taken", key);
    if (amount <= 0) {
        // With the mailbox empty the mark has done its work. Were it kept, a later gift of the
        // same amount would pass for one already taken.
        GameManager::Scurity.DeleteData(takenKey);
        return 0;
    }
    // The player's id is part of the mark, so that 50 taken by one account does not block 50
    // waiting for another on the same device.
    const std::string taken = fmt::format("{}:{}", BackEnd::Get().Login().PlayerId, amount);
    // Read before the next line writes the mark, or every gift would look taken.
    const bool takenBefore = GameManager::Scurity.Reading(takenKey) == taken;
    GameManager::Scurity.Writing(takenKey, taken);
    // The map is held by reference until the answer comes, so the caller must pass one that
    // outlives the request. The value is copied, to tell this gift from one that has arrived
    // since.
    const auto onEmptied = [&userData, key, takenKey, taken, value = record->second.Value](const Done&) {
        LogInfo("Update data");
        if (const auto emptied = userData.find(key); emptied != userData.end() && emptied->second.Value == value) {
            emptied->second.Value = std::string("0");
        }
        // A mark written meanwhile for another amount belongs to a later gift and stays.
        if (GameManager::Scurity.Reading(takenKey) == taken) {
            GameManager::Scurity.DeleteData(takenKey);
        }
    };
    BackEnd::Get().Send(owner, UpdateUserDataRequest{.Data = {{key, "0"}}, .Public = true}, onEmptied,
                        [](const BackEndError&) { LogError("Error Update data"); });
    return takenBefore ? 0 : amount;
}

} // namespace

void KovatrimAPIServer::IncreaseGoldandDiamond(UserDataMap& userData) {
    EconomyScript& wallet = *EconomyScript::instance;
    const int gold = EmptyMailbox(this, userData, keys::IncreaseGold);
    if (gold > 0) {
        wallet.GiveGold(gold, false);
    }
    const int diamonds = EmptyMailbox(this, userData, keys::IncreaseDiamond);
    if (diamonds > 0) {
        wallet.GiveDiamond(diamonds, false);
    }
    // Both gifts are credited before the one save, so that it holds them together.
    if (gold > 0 || diamonds > 0) {
        wallet.TriggerSave();
    }
}

// Nothing is stored until the back end accepts the name, and then the name in its answer is used,
// not the one typed. The waiting panel stays up until the profile has been fetched again or the
// name is refused.
void KovatrimAPIServer::SetUserNamePlayer(std::string username, int Gender) {
    const auto onNamed = [this, Gender](const AccountInfo& account) {
        // Sets the flag that CashFirstRun reads, so that the next login is no longer a first run.
        GameManager::Scurity.EnableChicking(ConstVariable::FilesSetting::FirstRun);
        GameManager::Scurity.Writing(keys::PlayerName, account.DisplayName);
        GameManager::Scurity.WriteInt(keys::Gender, Gender);
        GameManager::Player.NamePlayer = account.DisplayName;
        GameManager::Player.Gender = static_cast<Enums::Gender>(Gender);
        GetPlayerCombinedInfoAfterName();
        EconomyScript::instance->TriggerSave();
        KovatrimFriendSystemScript::instance->LoginIfOffline(account.DisplayName);
    };
    GameManager::instance->WaitingPanel(true);
    BackEnd::Get().Send(this, SetDisplayNameRequest{std::move(username)}, onNamed, [this](const BackEndError&) {
        GameManager::instance->WaitingPanel(false);
        ShowMessageChooseAnthorName();
    });
}

void KovatrimAPIServer::GetPlayerCombinedInfoAfterName() {
    const auto onInfo = [this](const CombinedInfo& info) {
        if (info.Profile.PlayerId.empty()) {
            OnLoginFailure();
            return;
        }
        InfoPlayerPayload = info;
        UpdateNamePlayer();
        GameManager::instance->WaitingPanel(false);
        if (MainUIScript::instance) {
            MainUIScript::instance->OnPlayerNamed();
        }
    };
    // Owned by the server component and not by the login chain, so abandoning a chain does not
    // drop it.
    BackEnd::Get().Send(this, CombinedInfoRequest{Playerid.PlayerId}, onInfo,
                        FailChain("The new name did not come back"));
}

void KovatrimAPIServer::ShowMessageChooseAnthorName() {
    if (MainUIScript::instance) {
        MainUIScript::instance->MessageBox->Present(this, {.title = "FR.MsgAttention", .text = "FR.NameExist"});
    }
}

// Sends totals, not gains, so sending them again does no harm. If 120 and then 150 are sent but
// 120 is written last, the answer for 120 finds the player at 150 and sends 150 once more.
void KovatrimAPIServer::UpdateXPPlayer(int level, int points) {
    const UpdateUserDataRequest request{
        .Data = {{keys::XP, std::to_string(level)}, {keys::XPPoint, std::to_string(points)}}, .Public = true};
    const auto onWritten = [this, points](const Done&) {
        // Writes travel side by side, so an older total may have overtaken a newer one.
        if (const Player& player = GameManager::Player; player.XPPoint != points) {
            UpdateXPPlayer(player.XPLevel, player.XPPoint);
            return;
        }
        // Reached only when the total written is still the player's own; after a failed request
        // the points stay unconfirmed.
        EconomyScript::ConfirmXP(points);
        EconomyScript::instance->TriggerSave();
    };
    BackEnd::Get().Send(this, request, onWritten,
                        [](const BackEndError&) { KovatrimCore::Logger::Log("Error Update Status"); });
}

} // namespace strivane
