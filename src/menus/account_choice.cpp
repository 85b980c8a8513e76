/*
 * Fills two cards, one with the device's progress and one with the linked account's, each time the
 * panel is enabled. A tap on either card completes the link with that card's isSave.
 */
#include "menus/account_choice.h"

#include "backend/api_server.h"
#include "backend/cloud_save.h"
#include "core/game_manager.h"
#include "core/registries.h"
#include "core/widgets/taps.h"
#include "menus/main_ui.h"
#include "platform/text/markup.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <fmt/core.h>

namespace strivane {

void AccountItemUI::OnStart() {
    OnTap(ThisAccountButton, this, [this] { SetAccount(); });
}

void AccountItemUI::Fill(std::string_view name, const KovatrimCore::PlayerSaveLoad& record) const {
    Character->picture = ImageContainer::Get().RetunSpriteReward2(record.CurrentPlayer.ItemID);
    // The name is free text and goes through LiteralText, while the value line below depends on
    // its sprite tags being read as markup.
    NameText->SetText(LiteralText(name));
    LevelText->SetText(std::to_string(record.XP));
    ValueText->SetText(fmt::format("<sprite=2>{} <sprite=3>{}", record.Gold, record.Diamond));
}

void AccountItemUI::SetAccount() const {
    MainUIScript::instance->AccountUI->SetActive(false);
    KovatrimAPIServer::instance->CompleteLink(isSave);
    MainUIScript::instance->ProfileUI->SetActive(true);
}

void AccountUI::FullInformation() const {
    const KovatrimAPISaveLoad& cloud = *KovatrimAPISaveLoad::instance;
    // An account without a record gets a default one, so both cards can be filled.
    const KovatrimCore::PlayerSaveLoad none;
    CurrentAccount->Fill(GameManager::Player.NamePlayer, cloud.PlayerSaveLoadOld.value_or(none));
    OldAccount->Fill(KovatrimAPIServer::instance->DisplayName(), cloud.PlayerSaveLoad.value_or(none));
}

} // namespace strivane
