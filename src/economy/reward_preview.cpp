/*
 * Fills a fixed set of cells with the rewards that can be granted, and switches between two
 * headings.
 */
#include "economy/reward_preview.h"

#include "core/enums.h"
#include "economy/economy_script.h"
#include "economy/reward_line.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace strivane {
namespace {

bool CanBeGranted(const API::Rewarded& reward) {
    return reward.Category == NameOf(Enums::Category::VirtualCurrency) ||
           EconomyScript::GetItemById(reward.Reward) != nullptr;
}

} // namespace

void YouWillGetUIScript::OnStart() {
    if (ButtonOk) {
        HideOnTap(ButtonOk);
    }
}

void YouWillGetUIScript::ChooseHeading(bool prize) const {
    Prize->SetActive(prize);
    YouGet->SetActive(!prize);
}

// One iterator runs through the rewards across all cells, so a skipped reward leaves no gap. With
// gold, an unknown id and a known item for three cells, the first two show gold and the item, and
// the third is hidden. Surplus rewards are not shown.
void YouWillGetUIScript::FillCells(const std::vector<API::Rewarded>& rewards) const {
    auto reward = rewards.begin();
    for (const Handle<GiftItem> cell : ListGift) {
        reward = std::find_if(reward, rewards.end(), CanBeGranted);
        cell->GetObject().SetActive(reward != rewards.end());
        if (reward != rewards.end()) {
            KovatrimCore::GiftUI::Of(reward->Reward, reward->Value).ShowIn(*cell->SpriteGift, *cell->GiftText);
            ++reward;
        }
    }
}

} // namespace strivane
