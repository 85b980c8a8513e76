/*
 * Settles a race once and pays for it. `ShowFinishUI` and `GiveUp` share the flag `_finished`, so
 * whichever comes first decides the race and the other does nothing. A league race is noted with
 * the league client while it runs; a win then sends one league order and grants experience and
 * gold, while a loss or an early exit sends the losing order. A won daily event moves the ladder
 * on and grants its level's rewards. `ShowEnding` runs last and hands over to the result panel.
 */
#include "race/finish/finish_screen.h"

#include "backend/league_client.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "economy/economy_script.h"
#include "economy/reward_preview.h"
#include "race/finish/finish_line.h"
#include "race/finish/result_panel.h"
#include "race/race_manager.h"
#include "wire/numbers.h"

namespace strivane {
namespace {

using Enums::GameMode;
using Enums::LeagueOrder;

constexpr float kBannerSeconds = 3;

void TellLeague(LeagueOrder order) {
    KovatrimAPILeaderBored::instance->ConnectionByLeague(order);
}

void PayOnlineRace(bool won) {
    if (!won) {
        TellLeague(LeagueOrder::UpdateLose);
        return;
    }
    FinishGameUIScript::GivePointLeague();
    EconomyScript::instance->GiveXPPoint(FinishGameUIScript::OnlineXP());
    EconomyScript::instance->GiveGold(FinishGameUIScript::OnlineGold(), true);
}

} // namespace

void FinishGameUIScript::OnCreated() {
    instance = this;
    if (KovatrimAPILeaderBored::instance) {
        KovatrimAPILeaderBored::instance->BeginRace();
    }
}

void FinishGameUIScript::OnFrame() {
    // From its first frame under way until its result is told, a league race left in any way is a race lost.
    if (!_noted && !_finished && GameManager::instance->GameMode == GameMode::Online &&
        PlayerControl_Manager::IsUnderWay() && KovatrimAPILeaderBored::instance) {
        _noted = true;
        KovatrimAPILeaderBored::instance->NoteRaceUnderWay();
    }
}

void FinishGameUIScript::ShowFinishUI() {
    // The exchange returns the old value: the first call sees false and goes on, and a later one
    // sees true and returns before it can pay again.
    if (std::exchange(_finished, true)) {
        return;
    }
    // Without a finish line in the scene the race counts as lost.
    const bool won = FinishLineScript::Instance && FinishLineScript::Instance->DidWin;
    const GameMode mode = GameManager::instance->GameMode;
    if (mode == GameMode::Online) {
        PayOnlineRace(won);
    } else if (mode == GameMode::DailyEvent && won) {
        PayDailyChallenge();
    }
    // The experience of a won daily event is still unpaid here: `ShowResult` grants it after the
    // banner.
    Run(ShowEnding(won));
}

void FinishGameUIScript::GiveUp() {
    // The exchange stands first, so leaving marks the race as finished in every mode, though only
    // an online race sends an order.
    if (!std::exchange(_finished, true) && GameManager::instance->GameMode == GameMode::Online) {
        TellLeague(LeagueOrder::UpdateLose);
    }
}

void FinishGameUIScript::PayDailyChallenge() {
    GameManager& game = *GameManager::instance;
    game.DidWin = true;
    // First, so that the cloud save that the rewards trigger does not hold them with the level still to be won.
    WinDailyChallenge();
    // A win without a level still moves the ladder on, but grants nothing and leaves the gift list
    // untouched.
    if (game.Level) {
        for (const API::Rewarded& reward : game.Level->Rewarded) {
            EconomyScript::instance->GiveReward(reward, true);
        }
        ShowListGift(game.Level->Rewarded);
    }
}

void FinishGameUIScript::ShowListGift(const std::vector<API::Rewarded>& Rewarded) const {
    RewardUI->FillCells(Rewarded);
    RewardUI->EnableYouGet();
    RewardUI->GetObject().SetActive(!Rewarded.empty());
}

void FinishGameUIScript::WinDailyChallenge() {
    // Counts from the stored number, not from this field: a stored 4 becomes 5 in both. A second
    // call would skip a challenge.
    CurrentDailyChallenge = GameManager::GetCurrentDailyChallenge() + 1;
    GameManager::SetCurrentDailyChallenge(CurrentDailyChallenge);
}

Task FinishGameUIScript::ShowEnding(bool won) {
    const Handle<Object> banner = won ? WinnerUI : LoserUI;
    banner->SetActive(true);
    co_await Seconds(kBannerSeconds);
    banner->SetActive(false);
    Result->ShowResult(won);
}

LeagueOrder FinishGameUIScript::WinningOrder() {
    // Triple is tested first, so with both boosts active it wins and the two do not multiply.
    // `WinningPoints` in the result panel keeps the same precedence, and the two must change
    // together.
    return ChickingTrable()   ? LeagueOrder::UpdatePTrable
           : ChickingDouble() ? LeagueOrder::UpdatePDouble
                              : LeagueOrder::UpdateP;
}

void FinishGameUIScript::GivePointLeague() {
    TellLeague(WinningOrder());
}

void FinishGameUIScript::GivePointLeagueOnLose() {
    TellLeague(LeagueOrder::UpdatePOnLose);
}

bool FinishGameUIScript::ChickingTrable() {
    return EconomyScript::IsActive(Enums::TypeItem::triplepoint);
}

bool FinishGameUIScript::ChickingDouble() {
    return EconomyScript::IsActive(Enums::TypeItem::doublepoint);
}

int FinishGameUIScript::OnlineXP() {
    // A setting that does not parse as a number pays 0.
    return ParseInt(DataInitialize::Get().SettingGame.IncreaseXPOnline).value_or(0);
}

int FinishGameUIScript::OnlineGold() {
    return ParseInt(DataInitialize::Get().SettingGame.GoldWinOnline).value_or(0);
}

} // namespace strivane
