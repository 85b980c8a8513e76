#pragma once

#include "core/enums.h"
#include "platform/scene/component.h"

namespace strivane {

namespace ui {
class Button;
class Image;
class Text;
} // namespace ui

/// One day of the gift calendar.
class DailyGiftItem : public Component {
public:
    enum class State { ToCome, Today, Missed, Taken };

    /// A tap on the card gives no gift.
    bool locker = true;
    int Day = 0;
    Enums::Category category = Enums::Category::None;
    /// The gift: `Value` of this item, or of this currency.
    Enums::TypeItem Type = Enums::TypeItem::None;
    Enums::VirtualCurrency TypeCurrancy = Enums::VirtualCurrency::None;
    int Value = 0;

    Handle<ui::Image> RewardImage;
    Handle<ui::Button> ItemDayButton;
    /// The calendar has no use for these four, and the data may leave them out.
    Handle<ui::Image> ClockImage;
    Handle<ui::Image> AfterTake;
    Handle<ui::Text> TimerTxt;
    Handle<Object> ContainerClock;
    Handle<ui::Text> DayText;
    /// One of the two shows.
    Handle<ui::Text> DisplayName;
    Handle<ui::Text> AmountText;
    /// What a taken day, a missed day and today have.
    Handle<Object> LockCover;
    Handle<ui::Button> AdsGiftButton;
    Handle<Object> ColorButton;

    void SetGift(int day, const API::DailyGift& gift);
    void SetState(State state);
    void FollowLanguage() const;

    /// Gives the gift and makes `day` the last one taken, which locks the calendar until the next period.
    void TakeGiftDay(int day);
    /// Moves the stored start to that of the period now running, so that gifts keep opening at the same time of day.
    static void SetDurationGift();
    void MessageYouGetGift();

    /// Offers a missed day's gift for a video. It leaves the last day taken, and the period, as they are.
    void GiveGiftWithAds();
    Task SaveDays();
    void OnWatchAds();

    void OnStart() override;

    STRIVANE_FIELDS(DailyGiftItem, RewardImage, ItemDayButton, ClockImage, AfterTake, TimerTxt, ContainerClock, DayText,
                    DisplayName, AmountText, LockCover, AdsGiftButton, ColorButton)

private:
    void OnTapped();
    void GrantAndShow();
};

} // namespace strivane
