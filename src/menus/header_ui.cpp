/*
 * Fills the bar from the player's record and the back end's data, and connects its buttons.
 * FullInformationHeaderUI is the one full refresh: it runs at the start and again whenever
 * InPurchased is raised, and leads on to the badge, the country and the level. It reads
 * GameManager::Player afresh, so a change to that record shows only after another call. The close
 * button and the balances check the current scene at the moment of the tap.
 */
#include "menus/header_ui.h"

#include "backend/api_server.h"
#include "core/const_variable.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "core/panels/message_ui.h"
#include "core/panels/panel_animator.h"
#include "core/registries.h"
#include "core/sound_manager.h"
#include "core/widgets/taps.h"
#include "economy/economy_script.h"
#include "menus/main_ui.h"
#include "menus/store/store_panel.h"
#include "platform/engine.h"
#include "platform/scene/world.h"
#include "platform/text/markup.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <fmt/core.h>

#include <algorithm>

namespace strivane {
namespace {

using KovatrimCore::XPSystem;

/// The bar never looks empty or full while there is a next level.
constexpr float kLeastFill = 0.1f;
constexpr float kMostFill = 0.9f;

bool IsInMenu() {
    return GameManager::CurrentScene == Enums::Scean::Main;
}

// Null when no row has this level, which is how FullXPItem learns that there is no next level.
const XPSystem* RowOf(int level) {
    const auto rows = DataInitialize::Get().XPSystem.XPList;
    const auto row = std::ranges::find(rows, level, &XPSystem::XPLevel);
    return row != rows.end() ? &*row : nullptr;
}

// Maps the share of the way between two totals onto 0.1 to 0.9. From 100 to 300, 150 points are a
// quarter of the way and give 0.3. Equal totals count as no progress, which avoids a division by
// zero.
float FillBetween(int from, int to, int points) {
    return Lerp(kLeastFill, kMostFill,
                to != from ? static_cast<float>(points - from) / static_cast<float>(to - from) : 0);
}

} // namespace

void HeaderUI::OnStart() {
    if (GameManager::instance->IsOffline()) {
        return;
    }
    FullInformationHeaderUI();
    CloseButton->clicked.Add(this, [this] {
        if (IsInMenu()) {
            ExitFromTheGame();
        } else {
            SoundManager::PlayButtonSound();
            OnClick_CloseButton();
        }
    });
    for (const Handle<ui::Button> balance : {StoreButton, ShipsButton}) {
        // Outside the menu a tap on a balance does nothing.
        OnTap(balance, this, [] {
            if (IsInMenu()) {
                MainUIScript::instance->StoreUI->Show();
                MainUIScript::instance->StoreUI->Package();
            }
        });
    }
    OnTap(MessageInvitationButton, this, [] { MainUIScript::instance->FriendUI->Show(); });
    OnTap(SettingButton, this, [] { MainUIScript::instance->SettingUI->Show(); });
    ProfileButton->clicked.Add(this, [] { MainUIScript::instance->ProfileUI->SetActive(true); });
    EconomyScript::instance->InPurchased.Add(this, [this] { FullInformationHeaderUI(); });
}

void HeaderUI::FullInformationHeaderUI() {
    // Callers needn't check the scene or the connection: in another scene, or offline, the bar
    // keeps what it shows.
    if (World::SceneName() != ConstVariable::Scenes::MainScene || GameManager::instance->IsOffline()) {
        return;
    }
    const Player& player = GameManager::Player;
    const std::string& displayName = KovatrimAPIServer::instance->DisplayName();
    GoldText->SetText(std::to_string(player.Gold));
    JeweleryText->SetText(std::to_string(player.Diamond));
    // The back end's display name wins, and the record's name fills in while that is empty. Either
    // is escaped, so markup typed into a name shows as plain text.
    NameUser->SetText(LiteralText(displayName.empty() ? player.NamePlayer : displayName));
    PlayerImage->picture = player.PicturePlayer ? player.PicturePlayer : ImageContainer::Get().PlayerSprite;
    ShowBadge(CountInvitation());
    ShowCountry();
    FullXPItem(player.XPLevel);
}

void HeaderUI::ShowCountry() const {
    const FlagsContry& flags = *GameManager::instance->flagsContry;
    const flagsScriptItem* country = flags.Find(GameManager::Player.Contry);
    // An entry counts only if its code equals the player's; otherwise "TR" stands in. If that is
    // missing too, the old flag and name stay.
    if (country == nullptr || country->SimpolContry != GameManager::Player.Contry) {
        country = flags.Find("TR");
    }
    if (country != nullptr) {
        PlayerFlag->picture = country->FlagContry;
        CountryText->SetText(country->NameContry);
    }
}

// The argument feeds only the text, while the bar goes by the level in the player's record. At the
// highest level there is no next row, so the bar and item stay as they were.
void HeaderUI::FullXPItem(int level) {
    const Player& player = GameManager::Player;
    XPTxt->SetText(fmt::format("LV {}", level));
    const XPSystem* next = RowOf(player.XPLevel + 1);
    if (next == nullptr) {
        return;
    }
    item = *next;
    const XPSystem* current = RowOf(player.XPLevel);
    // Level 1 counts from 0 and needs no row of its own. A higher level whose row is missing gets
    // 0, which is below the usual least fill.
    const float fill = player.XPLevel == 1  ? FillBetween(0, item.ComulatedPoint, player.XPPoint)
                       : current != nullptr ? FillBetween(current->ComulatedPoint, item.ComulatedPoint, player.XPPoint)
                                            : 0;
    XPImage->GetObject().SetActive(true);
    // The pivot sits on the track's left end, so what lies left of it is out of view. A fill of
    // 0.3 puts the pivot at 0.7: 70% of the bar falls before the track and 30% shows. The
    // horizontal offset has to be 0 for this to hold.
    XPImage->SetPivot({1 - fill, XPImage->Pivot().y});
    XPImage->SetOffset({0, XPImage->Offset().y});
}

// Counts only entries whose order is Invite; the list's other entries don't raise the badge.
int HeaderUI::CountInvitation() {
    return static_cast<int>(std::ranges::count(KovatrimAPIServer::instance->FriendSubServer.listfriend,
                                               NameOf(Enums::FriendAndChallenge::Invite),
                                               &KovatrimFriend::Listfriend::Order));
}

void HeaderUI::ShowBadge(int count) const {
    CountBadge->SetActive(count > 0);
    CountMessageText->SetText(std::to_string(count));
}

void HeaderUI::ExitFromTheGame() {
    GameManager::instance->Message->Present(this, {.title = "FR.MsgConfirmation",
                                                   .text = "FR.QuitGame",
                                                   .ok = "FR.MsgYes",
                                                   .cancel = "FR.MsgNo",
                                                   .onOk = Engine::RequestQuit,
                                                   .backKeyCloses = false});
}

void HeaderUI::OnClick_CloseButton() {
    GameManager::instance->Message->Present(this, {.text = "BN.CloseGame",
                                                   .ok = "BN.Yes",
                                                   .cancel = "BN.No",
                                                   .onOk = [] { World::LoadScene(ConstVariable::Scenes::MainScene); },
                                                   .backKeyCloses = false});
}

// The given name spares a box: if the shared one goes by it, or isn't showing, nothing happens.
void HeaderUI::CloseAll(std::string_view name) {
    Object& box = GameManager::instance->Message->GetObject();
    if (box.IsActive() && box.Name() != name) {
        AnimationControlerUIScript::instance->Close(box, true);
    }
}

} // namespace strivane
