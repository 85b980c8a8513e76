// What the main menu shows of rewards: a won level's, a finished league's, and the gold for a video.

#include "backend/ads_manager.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "economy/economy_script.h"
#include "economy/reward_popup.h"
#include "economy/reward_preview.h"
#include "menus/main_ui.h"
#include "platform/base/log.h"
#include "wire/numbers.h"

namespace strivane {

void MainUIScript::ShowRewardAfterLevel() const {
    GameManager& game = *GameManager::instance;
    // With no level, or a level with an empty reward list, the popup is left alone.
    if (game.Level && !game.Level->Rewarded.empty()) {
        YouWillGetUI->FillCells(game.Level->Rewarded);
        YouWillGetUI->EnableYouGet();
        YouWillGetUI->Show();
    }
    // Cleared on both paths, even when there was nothing to show.
    game.DidWin = false;
}

void MainUIScript::GiveRewardLeague() const {
    // A null row means that no league reward is due, so nothing opens.
    if (const KovatrimLeague::Rewarded* row = EconomyScript::LeagueEndReward()) {
        RewardUI->ShowLines(
            {KovatrimCore::GiftUI::Of("Gold", row->Gold), KovatrimCore::GiftUI::Of("Diamond", row->Diamond)});
    }
}

void MainUIScript::RewardBasedVideo_OnAdRewarded() {
    Run(GiveGold());
}

Task MainUIScript::GiveGold() {
    co_await RealSeconds(AdsManager::kGrantDelay);
    const std::string& goldForWin = DataInitialize::Get().SettingGame.GoldWinOnline;
    LogInfo("Rewarded gold value = {}", goldForWin);
    if (const std::optional<int> win = ParseInt(goldForWin); win && *win >= 0) {
        // Integer division drops the remainder: a setting of "75" pays 37, and "1" pays 0. Text
        // that is no number, or a negative one, skips both the payment and the popup.
        const int gold = *win / 2;
        LogInfo("gold is given");
        EconomyScript::instance->GiveGold(gold, true);
        RewardUI->ShowLines({KovatrimCore::GiftUI::Of("Gold", gold)});
    }
    // Runs on every path, so an unusable setting does not also cost the player the next video.
    AdsManager::instance->CreateAndLoadRewardedAd();
}

} // namespace strivane
