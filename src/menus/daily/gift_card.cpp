/*
 * Shows one day of the gift calendar and pays out its gift. SetGift gives the card its content,
 * and SetState its lock, cover and buttons. A tap on the card leads to TakeGiftDay and the video
 * button through SaveDays to OnWatchAds; both write the progress to the store first and then meet
 * in GrantAndShow. They record it differently: TakeGiftDay moves the last day taken and the start
 * of the period, a video just marks its own day.
 */
#include "menus/daily/gift_card.h"

#include "backend/ads_manager.h"
#include "core/const_variable.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "core/panels/message_ui.h"
#include "core/registries.h"
#include "core/widgets/taps.h"
#include "economy/economy_script.h"
#include "economy/reward_line.h"
#include "economy/reward_popup.h"
#include "localisation/language_manager.h"
#include "menus/daily/gift_calendar.h"
#include "menus/main_ui.h"
#include "menus/pulse.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace strivane {
namespace {

namespace keys = ConstVariable::Game;

constexpr const ScurityCore& store = GameManager::Scurity;
constexpr int kLastDay = DailyGiftUIScript::kDaysInCycle - 1;
constexpr double kSecondsAfterVideo = 0.2;

} // namespace

void DailyGiftItem::OnStart() {
    ItemDayButton->clicked.Add(this, [this] { OnTapped(); });
    OnTap(AdsGiftButton, this, [this] { GiveGiftWithAds(); });
}

void DailyGiftItem::SetGift(int day, const API::DailyGift& gift) {
    Day = day;
    // A type that the enum does not know becomes None, and whatever is not a virtual item is
    // treated as a currency.
    category = ParseEnum<Enums::Category>(gift.Type).value_or(Enums::Category::None);
    if (category == Enums::Category::VirtualItem) {
        Type = ParseEnum<Enums::TypeItem>(gift.Reward).value_or(Enums::TypeItem::None);
    } else {
        TypeCurrancy = ParseEnum<Enums::VirtualCurrency>(gift.Reward).value_or(Enums::VirtualCurrency::None);
    }
    Value = gift.Value;

    // Days are stored from 0 but shown from 1, so day 0 reads "1".
    DayText->SetText(std::to_string(day + 1));
    RewardImage->picture = ImageContainer::Get().RetunSpriteReward(gift.Reward);
    AmountText->SetText((category == Enums::Category::VirtualItem ? "×" : "") + std::to_string(Value));
    FollowLanguage();
    if (ContainerClock) {
        ContainerClock->SetActive(false);
    }
}

void DailyGiftItem::FollowLanguage() const {
    DisplayName->SetText(EconomyScript::GetVirtualItemName(NameOf(Type), *DisplayName));
    // The number follows the word for "day", which in Arabic is to its left.
    DayText->GetObject().SetSiblingIndex(LanguageManager::Get().language == Enums::LanguageSymbol::Ar ? 0 : 1);
}

void DailyGiftItem::SetState(State state) {
    locker = state == State::ToCome || state == State::Taken;
    LockCover->SetActive(state == State::Taken);
    AdsGiftButton->GetObject().SetActive(state == State::Missed);
    ColorButton->SetActive(state == State::Today);
    GetObject().Require<ScalebigbongScript>().SetEnabled(state == State::Today);
}

void DailyGiftItem::OnTapped() {
    // The cover doubles as the sign that the gift was taken. A day still to come is locked without
    // a cover, so a tap on it does nothing.
    if (LockCover->IsActiveSelf()) {
        MessageYouGetGift();
    } else if (!locker) {
        TakeGiftDay(Day);
    }
}

void DailyGiftItem::MessageYouGetGift() {
    MainUIScript::instance->MessageBox->Present(this, {.title = "FR.MsgNote", .text = "FR.NoGift"});
}

void DailyGiftItem::TakeGiftDay(int day) {
    // After day 20 there is no further day to count towards, so the cycle is forgotten instead of
    // 20 being stored.
    if (day >= kLastDay) {
        DailyGiftUIScript::StartNewCycle();
    } else {
        store.WriteInt(keys::DailyGiftDay, day);
    }
    // Today adds the periods since the start to the last day taken, so both have to move together.
    // If 7 is taken three periods after 4 and the start stayed, today would become 10.
    SetDurationGift();
    GrantAndShow();
}

void DailyGiftItem::SetDurationGift() {
    const DataInitialize& data = DataInitialize::Get();
    const DateTime now = data.ServerDateTime;
    const DateTime start = store.ReadDate(keys::DailyGiftStaticStart).value_or(now);
    // With a period of 24 hours and a start 50 hours ago, the remainder is 2 hours and the new
    // start lies 2 hours back. Without a stored start the remainder is zero and the period begins
    // now.
    store.WriteDate(keys::DailyGiftStaticStart, now - (now - start) % data.SettingGame.GiftPeriod());
}

void DailyGiftItem::GiveGiftWithAds() {
    AdsManager::instance->ShowRewardedAd(this, [this] {
        // The gift is earned: neither a second tap nor closing the calendar may come between it and the player.
        SetState(State::Taken);
        MainUIScript::instance->Run(SaveDays());
    });
}

Task DailyGiftItem::SaveDays() {
    co_await RealSeconds(kSecondsAfterVideo);
    OnWatchAds();
}

void DailyGiftItem::OnWatchAds() {
    if (Day >= kLastDay) {
        DailyGiftUIScript::StartNewCycle();
    } else {
        // The last day taken stays as it is, so this mark is what makes StateOf report the day as
        // taken when the cards are next set up.
        DailyGiftUIScript::StoreAdsDay(Day);
    }
    GrantAndShow();
}

void DailyGiftItem::GrantAndShow() {
    MainUIScript& menu = *MainUIScript::instance;
    // A video has set this state already, but a tap on the card has not.
    SetState(State::Taken);
    menu.NextGiftAfterTakeGift();

    EconomyScript& wallet = *EconomyScript::instance;
    const bool isItem = category == Enums::Category::VirtualItem;
    if (isItem) {
        wallet.GivePlayerItems(Type, Value, true);
    } else if (TypeCurrancy == Enums::VirtualCurrency::Diamond) {
        wallet.GiveDiamond(Value, true);
    } else {
        // Every currency other than Diamond is paid as gold, None included.
        wallet.GiveGold(Value, true);
    }

    const std::string_view reward = isItem ? NameOf(Type) : NameOf(TypeCurrancy);
    menu.RewardUI->ShowLines({KovatrimCore::GiftUI::Of(std::string(reward), Value)});
    DailyGiftUIScript::instance->Hide();
}

} // namespace strivane
