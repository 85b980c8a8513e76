/*
 * Checks the menu's daily challenge ladder, gift calendar, countdowns and power suggestion by
 * writing stored progress, loading the menu afresh and reading what its panels show. Time is set
 * by storing a start that lies a chosen span before the server's time, so hours pass without being
 * stepped. Progress therefore has to be written before the menu loads. Pages of the ladder are
 * tested without a scene, as they come from a plain list of levels.
 */
#include "backend/ads_manager.h"
#include "core/panels/message_ui.h"
#include "game_support/game_fixture.h"
#include "menus/daily/gift_calendar.h"
#include "menus/daily/gift_card.h"
#include "menus/daily/ladder_cards.h"
#include "menus/daily/ladder_panel.h"
#include "menus/league/league_screen.h"
#include "menus/main_ui.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace strivane::test {
namespace {

using namespace std::chrono_literals;

/// The real menu, with no server behind it.
class MenuPanels : public GameFixture {
protected:
    MenuPanels() {
        // A gift period of 24 hours and a challenge lock of 48 hours, in seconds; the spans passed
        // to Ago below are worked out from these.
        Data().SettingGame.StaticDurationDailyGift = "86400";
        Data().SettingGame.TimerDailyChallenge = "172800";
        Game().ShowGiftOnce = false;
        store.Writing("PlayerName", "Mira");
    }

    MainUIScript& LoadMenu() {
        World::LoadScene("Main");
        Step(2);
        return *MainUIScript::instance;
    }

    // The menu holds its panels by a common base type, so the caller names the script it expects
    // on the same object. Two frames pass before it is handed over.
    template <class Panel>
    Panel& Open(Handle<GlobalGenericClass> panel) {
        panel->Show();
        Step(2);
        return panel->GetObject().Require<Panel>();
    }

    // The level is set before the menu loads, so the ladder finds it when it opens.
    DailyChallengeUI& OpenLadderAt(int level) {
        GameManager::SetCurrentDailyChallenge(level);
        return Open<DailyChallengeUI>(LoadMenu().DailyChallengeUI);
    }

    /// The first day on show, then a sign for each: x taken, m missed, T today, . to come.
    std::string Calendar() {
        const auto cards = Open<DailyGiftUIScript>(LoadMenu().DailyGiftUI).GetObject().GetAll<DailyGiftItem>();
        std::string week = std::to_string(cards.at(0)->Day) + " ";
        // The order of the tests matters: a cover over the card wins over the video button, and
        // that over today's colour.
        for (const DailyGiftItem* card : cards) {
            week += card->LockCover->IsActive()                   ? 'x'
                    : card->AdsGiftButton->GetObject().IsActive() ? 'm'
                    : card->ColorButton->IsActive()               ? 'T'
                                                                  : '.';
        }
        return week;
    }

    // Takes the card's position in the week on show, counted from 0, which equals the day only in
    // the first week.
    static void Tap(int day) { DailyGiftUIScript::instance->ListDaily.at(day)->ItemDayButton->clicked.Raise(); }
    static std::string Ago(std::chrono::seconds span) { return FormatDateTime(Data().ServerDateTime - span); }
    static void StoreGift(const std::string& day, const std::string& start) {
        store.Writing("DailyGiftDay", day);
        store.Writing("DailyGiftStaticStart", start);
    }
};

// Twelve levels give two pages of six and then ijkl once more. With ten, the second page already
// is the last four and none is added; with three, a single page is enough.
TEST(LadderPages, AreOfSixLevelsAndEndWithTheLastFour) {
    const std::pair<int, std::string> cases[] = {
        {0, ""}, {3, "abc|"}, {5, "abcde|bcde|"}, {10, "abcdef|ghij|"}, {12, "abcdef|ghijkl|ijkl|"}};
    for (const auto& [count, expected] : cases) {
        std::vector<API::Level> levels;
        for (int id = 0; id < count; ++id) {
            // The inner braces build a string from one character, so level 0 is "a".
            levels.push_back({.Name = {static_cast<char>('a' + id)}});
        }
        std::string pages;
        for (const auto& page : DailyChallengeUI::MakePages(levels)) {
            for (const auto& level : page.WordLevel) {
                // A page can have empty places, which add nothing to the text.
                pages += level ? level->Name : "";
            }
            pages += '|';
        }
        EXPECT_EQ(pages, expected);
    }
}

TEST_F(MenuPanels, TheLadderOpensOnTheLastPageWithTheCurrentLevelAndStopsThere) {
    Data().IGD.DailyChallenge.Level.resize(12);
    // Level 9 is on the page from 6 and on the last one from 8, and the ladder must choose the
    // latter. Its first three cards are then 8, collected, 9, to play, and 10, not yet open.
    DailyChallengeUI& ladder = OpenLadderAt(9);
    EXPECT_EQ(ladder.ListCard[0]->Daily.Id, 8);
    for (const auto& [card, status] : {std::pair{0, ladder.Collected}, {1, ladder.Go}, {2, ladder.Unvailable}}) {
        ladder.ListCard[card]->DailyButton->clicked.Raise();
        for (const Handle<Object> view : {ladder.Collected, ladder.Go, ladder.Unvailable}) {
            EXPECT_EQ(view->IsActive(), view == status) << card;
        }
    }
    // Right has nowhere to go from the last page. Had it moved on regardless, Left would only come
    // back to 8 and not reach 6.
    ladder.RightButton->clicked.Raise();
    ladder.LeftButton->clicked.Raise();
    EXPECT_EQ(ladder.ListCard[0]->Daily.Id, 6);
}

TEST_F(MenuPanels, WinningTheLastLevelPaysAndLeavesNoGo) {
    // A copy, so the level's reward can still be compared after the win and whatever that changes.
    const API::Level last = Data().IGD.DailyChallenge.Level.back();
    OpenLadderAt(last.Id).Win();
    Step();
    EXPECT_EQ(Me().Gold, last.Rewarded.front().Value);

    DailyChallengeUI& ladder = Open<DailyChallengeUI>(LoadMenu().DailyChallengeUI);
    EXPECT_TRUE(ladder.Finished->IsActive());
    EXPECT_FALSE(ladder.GoButton->GetObject().IsActive());
    // Choosing a card normally decides whether Go is shown, so a finished ladder has to keep it
    // hidden after a tap too.
    ladder.ListCard[0]->DailyButton->clicked.Raise();
    EXPECT_FALSE(ladder.GoButton->GetObject().IsActive());
}

TEST_F(MenuPanels, TheChallengeLockCountsDownInWholeHoursThenMinutes) {
    const std::pair<std::chrono::seconds, std::string> cases[] = {{26h + 10min, "26H"}, {80min, "1H"}, {40min, "40M"},
                                                                  {30s, "1M"},          {0s, "open"},  {-5h, "open"}};
    for (const auto& [left, expected] : cases) {
        // The lock began 48 hours less the time left ago. Hours are cut off, so 80 minutes read
        // 1H, while 30 seconds still read 1M and not 0M.
        store.Writing("DailyChallengeStaticStart", Ago(48h - left));
        const MainUIScript& menu = LoadMenu();
        EXPECT_EQ(menu.DailyEventButton->interactable ? "open" : menu.DailyEventTxt->GetText(), expected);
    }
}

TEST_F(MenuPanels, ALockedGiftCountsDownInMinutesRoundedUpAndAnOpenOneShowsAsOpen) {
    const std::pair<std::chrono::seconds, std::string> cases[] = {
        {1s, "0H:1M"},           {30s, "0H:1M"},       {60s, "0H:1M"}, {61s, "0H:2M"},
        {80min - 30s, "1H:20M"}, {24h - 1s, "24H:0M"}, {0s, "open"},   {-30s, "open"}};
    for (const auto& [left, expected] : cases) {
        StoreGift("0", Ago(24h - left));
        const MainUIScript& menu = LoadMenu();
        // Exactly one of the two views may be active, or the choice below would hide a
        // contradiction.
        ASSERT_NE(menu.DailyGiftNow->IsActive(), menu.DailyGiftNext->IsActive());
        EXPECT_EQ(menu.DailyGiftNow->IsActive() ? "open" : menu.DailyGiftText->GetText(), expected) << left.count();
    }
}

TEST_F(MenuPanels, TheCalendarShowsWhatIsDue) {
    // Today is the last day taken plus the periods since the start. 18 and 48 hours give day 20,
    // with 19 missed; 72 hours give 21, past the three weeks, so a new cycle begins at 0. The same
    // happens for the largest int, where adding would overflow, and for a day that isn't a number.
    // An unreadable start counts as one period.
    const struct {
        std::string lastTaken, start, expected;
    } cases[] = {
        {"0", Ago(24h), "0 xT....."},    {"0", Ago(36h), "0 xmT...."}, // Ties go to the even number of periods.
        {"0", Ago(60h), "0 xmT...."},    {"5", Ago(72h), "7 mT....."},    {"13", Ago(24h), "14 T......"},
        {"18", Ago(48h), "14 xxxxxmT"},  {"18", Ago(72h), "0 T......"},   {"2147483647", Ago(24h), "0 T......"},
        {"soon", Ago(72h), "0 T......"}, {"2", "yesterday", "0 xxxT..."},
    };
    for (const auto& [lastTaken, start, expected] : cases) {
        StoreGift(lastTaken, start);
        EXPECT_EQ(Calendar(), expected) << lastTaken << " " << start;
    }
}

TEST_F(MenuPanels, AGiftIsTakenOnceAndKeepsThePeriodsPhase) {
    // Thirty hours are 1.25 periods and round to one, so today is day 2.
    StoreGift("1", Ago(30h));
    Calendar();
    Tap(3);
    EXPECT_EQ(Me().Gold + Me().Diamond, 0) << "tomorrow's is locked";
    Tap(2);
    Tap(2);
    EXPECT_EQ(Me().Gold, Data().IGD.Gift.DailyGift[2].Value);
    EXPECT_TRUE(MainUIScript::instance->MessageBox->IsShown());
    // The start moves on by a whole period to six hours ago, leaving 18 hours. Counting from the
    // moment of the tap would show 24.
    EXPECT_EQ(MainUIScript::instance->DailyGiftText->GetText(), "18H:0M");
}

TEST_F(MenuPanels, AMissedDayClaimedByVideoLeavesTodaysGiftOpen) {
    StoreGift("0", Ago(60h));
    AdsManager::instance->IniAds();
    ASSERT_EQ(Calendar(), "0 xmT....");
    // The video plays over many frames, so the claim on day 1 is waited for and not checked
    // straight after the tap.
    StepSeconds(4);
    DailyGiftUIScript::instance->ListDaily.at(1)->AdsGiftButton->clicked.Raise();
    ASSERT_TRUE(StepUntil([] { return DailyGiftUIScript::CheckingAdsDay(1) == 1; }));
    const MainUIScript& menu = *MainUIScript::instance;
    EXPECT_TRUE(menu.DailyGiftNow->IsActive());
    EXPECT_FALSE(menu.DailyGiftNext->IsActive()) << menu.DailyGiftText->GetText();
    EXPECT_EQ(Calendar(), "0 xxT....");
}

TEST_F(MenuPanels, ANewPeriodLengthBeginsANewCycleAndABadOneIsADay) {
    StoreGift("3", Ago(48h));
    // Days 0 to 3 were taken and day 4 was claimed by video, so five are crossed out and today is
    // 5.
    DailyGiftUIScript::StoreAdsDay(4);
    EXPECT_EQ(Calendar(), "0 xxxxxT.");

    // A changed setting drops both the progress and the video claim on day 4, even right after the
    // gift taken in the pass before. The countdown shows that the period is then a day.
    for (const char* setting : {"0", "", "daily"}) {
        Data().SettingGame.StaticDurationDailyGift = setting;
        EXPECT_EQ(Calendar(), "0 T......") << setting;
        EXPECT_EQ(DailyGiftUIScript::CheckingAdsDay(4), -1);
        Tap(0);
        EXPECT_EQ(MainUIScript::instance->DailyGiftText->GetText(), "24H:0M");
    }
}

TEST_F(MenuPanels, PlaySuggestsAPowerThatIsOwnedAndNotEquipped) {
    const MainUIScript& menu = LoadMenu();
    const auto& league = Open<BeforeStartOnlineUIScript>(menu.BeforeStartOnlineUI);
    // Both windows are hidden first, so an answer left from the previous call can't be read again.
    const auto play = [&] {
        menu.MessageBox->Hide();
        menu.SelectLevelUI->Hide();
        league.PlayNowButton->clicked.Raise();
        return menu.SelectLevelUI->IsShown() ? "city" : menu.MessageBox->TextOkButon->GetText();
    };
    EXPECT_EQ(play(), "city");
    Wallet().GivePlayerItems(Enums::TypeItem::dron, 2, false);
    // With nothing equipped the box offers Select; with one power equipped and another owned it
    // offers Add. After the second is equipped, the shield left over is no longer suggested.
    EXPECT_EQ(play(), "Select");
    EconomyScript::GivePlayerArms(Enums::TypeItem::dron);
    EXPECT_EQ(play(), "city");
    Wallet().GivePlayerItems(Enums::TypeItem::trap, 1, false);
    Wallet().GivePlayerItems(Enums::TypeItem::shield, 1, false);
    EXPECT_EQ(play(), "Add");
    EconomyScript::GivePlayerArms(Enums::TypeItem::trap);
    EXPECT_EQ(play(), "city");
}

} // namespace
} // namespace strivane::test
