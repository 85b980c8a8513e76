/*
 * Works out from stored values and the server clock which day of the gift cycle is due, and lays
 * out one week of cards to match. The store holds the last day taken, the start of the period, the
 * days claimed with a video and the period setting last seen; a card's state is computed from
 * these when the card is set up. The order at the start matters: a changed setting or a cycle that
 * has run out is dealt with first, because the week and the states are read from what that leaves
 * in the store.
 */
#include "menus/daily/gift_calendar.h"

#include "core/const_variable.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "menus/daily/gift_card.h"
#include "platform/ui/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace strivane {
namespace {

namespace keys = ConstVariable::Game;

constexpr const ScurityCore& store = GameManager::Scurity;
constexpr std::string_view kNamedRewards[] = {"doublecash",  "doublepoint",    "xp", "powerbooster", "slot",
                                              "triplepoint", "threepowerslots"};

std::string AdsDayKey(int day) {
    return fmt::format("{}_{}", keys::Gift, day);
}

/// The day whose gift is due; past the end of the cycle when the player has stayed away for that long.
std::int64_t Today() {
    // With day 4 taken last, one period gives 5 and three give 7. With no period passed the result
    // is 4 itself, which StateOf reports as taken.
    const std::optional<int> lastTaken = store.ReadInt(keys::DailyGiftDay);
    if (!lastTaken) {
        return 0;
    }
    // Without a start no period ever passes, and only taking a gift stores one: the next day has to be due.
    return std::int64_t{*lastTaken} +
           (store.ReadDate(keys::DailyGiftStaticStart) ? DailyGiftUIScript::SetDurationGift() : 1);
}

/// That of the last day taken, or the next one once today is past it.
int WeekToShow() {
    const int lastTaken = store.ReadInt(keys::DailyGiftDay).value_or(0);
    const bool inCycle = lastTaken >= 0 && lastTaken < DailyGiftUIScript::kDaysInCycle;
    const int week = inCycle ? lastTaken / DailyGiftUIScript::kDaysInWeek : 0;
    // Last taken 6 and today 7 give week 1, while week 0 stays as long as today is still 6. The
    // week does not go past 2, because initDailyItems has by then restarted a cycle whose day
    // reached 21.
    return Today() / DailyGiftUIScript::kDaysInWeek > week ? week + 1 : week;
}

DailyGiftItem::State StateOf(int day) {
    using State = DailyGiftItem::State;
    if (const std::optional<int> lastTaken = store.ReadInt(keys::DailyGiftDay)) {
        // Every day up to the last one taken counts as taken, even one that was passed over. With
        // 3 taken last and today 6, days 4 and 5 are missed; once 6 is taken, they show as taken
        // too.
        if (day <= *lastTaken || DailyGiftUIScript::CheckingAdsDay(day) == day) {
            return State::Taken;
        }
    }
    const std::int64_t today = Today();
    if (day == today) {
        return State::Today;
    }
    return day < today ? State::Missed : State::ToCome;
}

} // namespace

void DailyGiftUIScript::OnEnabled() {
    // The language may have changed while the panel was hidden.
    for (const Handle<DailyGiftItem> card : ListDaily) {
        card->FollowLanguage();
    }
}

void DailyGiftUIScript::OnStart() {
    HideOnTap(CloseButton);
    initDailyItems();
}

void DailyGiftUIScript::initDailyItems() const {
    CashStatsicDailyGift();
    if (Today() >= kDaysInCycle) {
        StartNewCycle();
    }
    // SetImageReward turns on just the cards it fills, so the rest have to be hidden beforehand.
    for (const Handle<DailyGiftItem> card : ListDaily) {
        card->GetObject().SetActive(false);
    }
    const int week = WeekToShow();
    for (int day = week * kDaysInWeek; day < (week + 1) * kDaysInWeek; ++day) {
        SetImageReward(day);
    }
    for (int marked = 0; const Handle<Object> mark : WeekMarks) {
        mark->SetActive(marked++ == week);
    }
}

void DailyGiftUIScript::SetImageReward(int day) const {
    const std::vector<API::DailyGift>& gifts = DataInitialize::Get().IGD.Gift.DailyGift;
    // The gift table comes from the data and may be shorter than the cycle. A day beyond it, or
    // beyond the cards, stays hidden.
    if (day >= std::min(std::ssize(gifts), std::ssize(ListDaily))) {
        return;
    }
    const API::DailyGift& gift = gifts[static_cast<std::size_t>(day)];
    DailyGiftItem& card = Card(day);
    card.GetObject().SetActive(true);
    card.SetGift(day, gift);
    card.SetState(StateOf(day));
    DisplayNameReward(day, gift.Reward);
}

void DailyGiftUIScript::DisplayNameReward(int day, std::string_view reward) const {
    const bool named = std::ranges::count(kNamedRewards, reward) > 0;
    Card(day).DisplayName->GetObject().SetActive(named);
    Card(day).AmountText->GetObject().SetActive(!named);
}

void DailyGiftUIScript::CashStatsicDailyGift() {
    const std::string& setting = DataInitialize::Get().SettingGame.StaticDurationDailyGift;
    const std::optional<std::string> lastSeen = store.ReadText(keys::CashDailyGiftStaticStart);
    if (lastSeen == setting) {
        return;
    }
    // A player with no setting stored yet keeps the days taken so far and merely has the setting
    // noted.
    if (lastSeen) {
        StartNewCycle();
    }
    store.Writing(keys::CashDailyGiftStaticStart, setting);
}

std::int64_t DailyGiftUIScript::SetDurationGift() {
    const std::optional<DateTime> start = store.ReadDate(keys::DailyGiftStaticStart);
    if (!start) {
        return 0;
    }
    const DataInitialize& data = DataInitialize::Get();
    const std::chrono::duration<double> elapsed = data.ServerDateTime - *start;
    return std::llrint(elapsed / data.SettingGame.GiftPeriod());
}

void DailyGiftUIScript::StoreAdsDay(int day) {
    store.EnableChicking(AdsDayKey(day));
}

int DailyGiftUIScript::CheckingAdsDay(int day) {
    return day >= 0 && day < kDaysInCycle && store.Chicking(AdsDayKey(day)) ? day : -1;
}

void DailyGiftUIScript::DeleteDaysAds() {
    for (int day = 0; day <= kDaysInCycle; ++day) {
        store.DeleteData(AdsDayKey(day));
    }
}

void DailyGiftUIScript::StartNewCycle() {
    store.DeleteData(keys::DailyGiftDay);
    DeleteDaysAds();
}

} // namespace strivane
