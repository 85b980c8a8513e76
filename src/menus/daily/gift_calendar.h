#pragma once

#include "core/panels/panel.h"

#include <cstdint>

namespace strivane {

class DailyGiftItem;

/// The calendar of gifts: one for each period of the server clock, over a cycle of three weeks, shown a week at a time.
/// Days count from 0. The cards are set up once, when the panel is first shown.
class DailyGiftUIScript : public GlobalGenericClass {
public:
    static constexpr int kDaysInWeek = 7;
    static constexpr int kDaysInCycle = 21;

    static inline Handle<DailyGiftUIScript> instance;

    /// A card for each day of the cycle, in order.
    std::vector<Handle<DailyGiftItem>> ListDaily;
    /// One for each week; that of the week on show is active.
    std::vector<Handle<Object>> WeekMarks;
    Handle<ui::Button> CloseButton;
    bool once = false;

    void initDailyItems() const;
    void SetImageReward(int day) const;
    /// Shows the reward's name on the cards whose picture does not tell it, and the amount on the others.
    void DisplayNameReward(int day, std::string_view reward) const;

    /// Begins a new cycle if the server has changed the length of a period.
    static void CashStatsicDailyGift();
    /// The periods since the stored start, to the nearest and ties to even; 0 without a start.
    static std::int64_t SetDurationGift();

    /// Notes that a missed day was claimed with a video.
    static void StoreAdsDay(int day);
    /// The day itself if it was so claimed, otherwise -1.
    static int CheckingAdsDay(int day);
    static void DeleteDaysAds();
    /// Forgets which days were taken. The period goes on.
    static void StartNewCycle();

    void OnCreated() override { instance = this; }
    void OnEnabled() override;
    void OnStart() override;

    STRIVANE_FIELDS(DailyGiftUIScript, ListDaily, WeekMarks, CloseButton)

private:
    DailyGiftItem& Card(int day) const { return *ListDaily[static_cast<std::size_t>(day)]; }
};

} // namespace strivane
