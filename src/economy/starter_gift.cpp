/*
 * Lists the new player's gift as rows copied from a template, and grants it when the button is
 * tapped. The listing and the grant each walk the same server data, so `ClamList` plays no part in
 * what is given. A stored flag keeps a second claim from granting again.
 */
#include "economy/starter_gift.h"

#include "core/const_variable.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "core/logger.h"
#include "core/widgets/taps.h"
#include "economy/economy_script.h"
#include "economy/reward_line.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <fmt/core.h>

#include <algorithm>

namespace strivane {
namespace {

const std::vector<API::Item>& Gift() {
    return DataInitialize::Get().IGD.PlayerInit.Items;
}

bool IsCurrency(const API::Item& entry) {
    return entry.Type == NameOf(Enums::Category::VirtualCurrency);
}

/// Any currency but diamonds counts as gold.
Enums::VirtualCurrency CurrencyOf(const API::Item& entry) {
    using enum Enums::VirtualCurrency;
    return entry.Name == NameOf(Diamond) ? Diamond : Gold;
}

// An entry that is neither a currency nor a known item falls through both branches and grants
// nothing, which matches the rows that `OnStart` leaves out.
void Grant(const API::Item& entry) {
    EconomyScript& wallet = *EconomyScript::instance;
    if (IsCurrency(entry)) {
        wallet.GiveCurrency(CurrencyOf(entry), entry.Count, false);
    } else if (const KovatrimCore::VirtualItem* item = EconomyScript::GetItemById(entry.Name)) {
        wallet.GivePlayerItems(item->Type, entry.Count, false);
        if (item->Item == Enums::VirtualItem::Character) {
            // Through the wallet, so that the menu's stage follows.
            wallet.SetCurrentPlayer(item->Type, false);
        }
    }
}

} // namespace

bool StartUpUI::IsClaimed() {
    return GameManager::Scurity.Chicking(ConstVariable::BackEndPlayer::StartUp);
}

void StartUpUI::OnStart() {
    for (const API::Item& entry : Gift()) {
        if (!IsCurrency(entry) && EconomyScript::GetItemById(entry.Name) == nullptr) {
            KovatrimCore::Logger::LogWarning(fmt::format("The starter gift's '{}' is no item", entry.Name));
            continue;
        }
        auto& row = World::Copy(Item->GetObject(), {.parent = Container.Get()}).Require<ClamItemScript>();
        // Switched on explicitly, so the template itself may stay inactive.
        row.GetObject().SetActive(true);
        // The name goes through `CurrencyOf` so that the row agrees with `Grant`: a currency entry
        // with an unfamiliar name is shown as Gold and paid as Gold.
        const std::string name = IsCurrency(entry) ? std::string(NameOf(CurrencyOf(entry))) : entry.Name;
        KovatrimCore::GiftUI::Of(name, entry.Count).ShowIn(*row.RewardIcon, *row.RewardText);
        ClamList.emplace_back(row);
    }
    OnTap(RewardButton, this, [this] { Claim(); });
}

void StartUpUI::Claim() const {
    // A cloud save that has the gift in it may have arrived since this was put up.
    if (!IsClaimed()) {
        std::ranges::for_each(Gift(), Grant);
        // The flag is set before the save is triggered, so that the gift and its mark are both in
        // place by then.
        GameManager::Scurity.EnableChicking(ConstVariable::BackEndPlayer::StartUp);
        EconomyScript::instance->TriggerSave();
    }
    // Also reached when the gift was already claimed, which closes the list without granting.
    GetObject().SetActive(false);
}

} // namespace strivane
