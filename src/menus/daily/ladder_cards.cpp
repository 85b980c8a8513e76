/*
 * Draws one level of the ladder and passes on the taps it gets. ShowLevel keeps a copy of the
 * level in Daily, which both tap handlers and the panel's marking of the chosen card read later.
 */
#include "menus/daily/ladder_cards.h"

#include "core/registries.h"
#include "core/sound_manager.h"
#include "core/widgets/taps.h"
#include "economy/economy_script.h"
#include "economy/reward_preview.h"
#include "localisation/wording.h"
#include "menus/daily/ladder_panel.h"
#include "menus/main_ui.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace strivane {
namespace {

constexpr float kCurrentLevelScale = 1.1f;

} // namespace

void DailyChallengeItemLevel::OnStart() {
    DailyButton->clicked.Add(this, [this] { OnClickButton(); });
    OnTap(RewardBtn, this, [this] { ShowListGift(); });
}

void DailyChallengeItemLevel::ShowLevel(const API::Level& level, int currentId) {
    Daily = level;
    IdText->SetText(std::to_string(level.Id));

    // No rewards at all also counts as a package, which keeps front() below from being called on
    // an empty list.
    const bool isPackage = level.Rewarded.size() != 1;
    RewardBtn->GetObject().SetActive(isPackage);
    if (isPackage) {
        ImageLevel->picture = ImageContainer::Get().RetunSpriteReward2(NameOf(Enums::TypeItem::package));
        RewardText->SetText(EconomyScript::RetrunKeyFromDisplayName(Enums::TypeItem::package, *RewardText));
    } else {
        ImageLevel->picture = ImageContainer::Get().RetunSpriteReward2(level.Rewarded.front().Reward);
        // Cards are reused from page to page, and this field may have held the translated package
        // name. Verbatim also resets the direction that came with it.
        Wording::Verbatim(std::to_string(level.Rewarded.front().Value)).ShowIn(*RewardText);
    }

    // Ids rise along the ladder: with 5 as the current one, 4 is covered, 5 is marked and
    // enlarged, and 6 is plain.
    Lock->SetActive(level.Id < currentId);
    CurrentMark->SetActive(level.Id == currentId);
    GetObject().SetLocalScale(level.Id == currentId ? kCurrentLevelScale : 1);
}

void DailyChallengeItemLevel::OnClickButton() const {
    SoundManager::PlayButtonSound();
    // The card has to sit below a DailyChallengeUI in the scene, as the result is used directly.
    GetObject().GetInParents<DailyChallengeUI>()->FullListPower(Daily);
}

void DailyChallengeItemLevel::ShowListGift() const {
    YouWillGetUIScript& preview = *MainUIScript::instance->YouWillGetUI;
    preview.FillCells(Daily.Rewarded);
    preview.EnablePrize();
    preview.Show();
}

} // namespace strivane
