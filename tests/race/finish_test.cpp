/*
 * Runs races up to the finish and checks what the ending shows, pays and reports to the league.
 * RaceToTheLine places both runners just short of the line and steps until the race has ended;
 * AwaitResult then steps through the banner until the result panel opens. Lines sums up that panel
 * as one string, which the tests compare together with the player's balances and the last league
 * order. Rewards are set up before the race, so that the ending finds them.
 */
#include "backend/ads_manager.h"
#include "backend/league_client.h"
#include "economy/reward_preview.h"
#include "game_support/race_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "race/finish/finish_line.h"
#include "race/finish/finish_screen.h"
#include "race/finish/result_panel.h"
#include "tutorials/race_tutorial.h"

#include <set>

namespace strivane::test {
namespace {

using Enums::GameMode;
using Enums::LeagueOrder;
using Enums::TypeItem;

class RaceEnd : public RaceFixture {
protected:
    RaceEnd() {
        Data().SettingGame.IncreaseXPOnline = "15";
        Data().SettingGame.GoldWinOnline = "40";
        // Nothing listens there; the tests look at which order was sent.
        Data().SettingGame.URLLeague = "http://127.0.0.1:1/League.aspx";
    }

    static FinishGameUIScript& Ending() { return *FinishGameUIScript::instance; }
    static ResultUIScript& Result() { return *Ending().Result; }
    static LeagueOrder LastOrder() { return KovatrimAPILeaderBored::instance->LeagueOrder; }
    static std::string LastRace() { return KovatrimAPILeaderBored::instance->LeagueRace; }

    /// The visible lines of the result, and its offer.
    static std::string Lines() {
        std::string lines;
        // The order fixes how the string reads: "[15+][2+][40+]" is 15 XP, 2 points and 40 gold.
        // Hidden texts add nothing, so a result without lines gives an empty string.
        for (const Handle<ui::Text> text : {Result().XpText, Result().PText, Result().GoldText, Result().ExtraText}) {
            lines += text->GetObject().IsActive() ? "[" + text->GetText() + "]" : "";
        }
        return lines;
    }

    void RaceToTheLine(GameMode mode, bool wins) {
        StartOnEmptyRoad({.mode = mode});
        // The rival starts 3 short of the line, so the player wins from 2 and loses from 4.
        Put(Local(), 1, -Road().MissionLength + (wins ? 2 : 4));
        Put(Rival(), 0, -Road().MissionLength + 3);
        ASSERT_TRUE(StepUntil([] { return Race().IsGameEnded; }));
    }

    void AwaitResult() {
        ASSERT_TRUE(StepUntil([] { return Result().GetObject().IsActive(); }));
    }
};

TEST_F(RaceEnd, AWinPaysOnceHoweverManyEndingsArrive) {
    RaceToTheLine(GameMode::Online, true);
    EXPECT_TRUE(Ending().WinnerUI->IsActive());
    // After the win come a rival over the line, a win by default, a flipped result and a second
    // call to show the ending. None of them may change the outcome or pay again.
    Put(Rival(), 0, -Road().MissionLength - 0.5f);
    FinishLineScript::Instance->WinByDefault();
    FinishLineScript::Instance->DidWin = false;
    Ending().ShowFinishUI();

    // No step has been taken since the race ended, so the 3 seconds count from the win itself.
    EXPECT_NEAR(SecondsWhile([] { return !Result().GetObject().IsActive(); }), 3, 0.05);
    EXPECT_FALSE(Race().IsRacing || Ending().LoserUI->IsActive());
    EXPECT_EQ(Lines(), "[15+][2+][40+]");
    EXPECT_EQ(Result().WinnerBGSprite->Parent(), Result().SpriteStatusPlayer.Get());
    EXPECT_EQ(Me().Gold, 40);
    EXPECT_EQ(Me().XPPoint, 15);
    EXPECT_EQ(LastOrder(), LeagueOrder::UpdateP);
}

TEST_F(RaceEnd, TheBestPointItemThatHasNotExpiredCounts) {
    ListInStore(TypeItem::triplepoint, "1");
    ListInStore(TypeItem::doublepoint, "100");
    Wallet().GivePlayerItems(TypeItem::triplepoint, 1, false);
    Wallet().GivePlayerItems(TypeItem::doublepoint, 1, false);
    std::set<std::string> races;
    // A plain win gives 2 points, so the triple item makes it 6 and the double one 4. Both are
    // held from the start, and the first race shows that the better one is used alone rather than
    // combined.
    for (const auto& [order, lines] : {std::pair{LeagueOrder::UpdatePTrable, "[15+][6+][40+]"},
                                       std::pair{LeagueOrder::UpdatePDouble, "[15+][4+][40+]"}}) {
        RaceToTheLine(GameMode::Online, true);
        AwaitResult();
        EXPECT_EQ(LastOrder(), order);
        EXPECT_TRUE(races.insert(LastRace()).second) << "each race is one of its own for the league";
        EXPECT_EQ(Lines(), lines);
        // Moves the server's time one second past the triple item's duration. The double item must
        // still be running then, or the second race would pay the plain 2.
        Data().ServerDateTime +=
            EconomyScript::CalclateDurationItem(*EconomyScript::GetItemById("triplepoint")) + std::chrono::seconds(1);
    }
}

TEST_F(RaceEnd, ALossCostsAPointThatAVideoGivesBack) {
    RaceToTheLine(GameMode::Online, false);
    AwaitResult();
    EXPECT_EQ(Lines(), "[-1][+1]");
    EXPECT_EQ(LastOrder(), LeagueOrder::UpdateLose);
    EXPECT_EQ(Me().Gold, 0);
    const std::string race = LastRace();
    EXPECT_FALSE(race.empty());

    StepSeconds(4);
    Result().ExtraPButton->clicked.Raise();
    // The offer goes as soon as it is taken, while the lost point stays until the video has given
    // it back.
    EXPECT_EQ(Lines(), "[-1]");
    ASSERT_TRUE(StepUntil([] { return Lines() == "[0+]"; }));
    EXPECT_EQ(LastOrder(), LeagueOrder::UpdatePOnLose);
    EXPECT_EQ(LastRace(), race) << "the point given back belongs to the race that lost it";
}

TEST_F(RaceEnd, TheResultWorksWithNoAdsService) {
    RaceToTheLine(GameMode::Online, false);
    // The service goes away between the end of the race and the result, so the panel has to open
    // and take the click without it. No point comes back.
    AdsManager::instance = nullptr;
    AwaitResult();
    Result().ExtraPButton->clicked.Raise();
    StepSeconds(6);
    EXPECT_EQ(Lines(), "[-1]");
}

TEST_F(RaceEnd, OnlyAWonDailyChallengeGrantsItsRewardsAndEveryOneThatCanBe) {
    API::Level& level = *Data().CurrentDailyLevel();
    level.XP = 7;
    level.Rewarded = {{.Reward = "wings", .Category = "VirtualItem", .Value = 1},
                      {.Reward = "None", .Category = "VirtualItem", .Value = 1},
                      {.Reward = "Gold", .Category = "VirtualCurrency", .Value = 30}};
    // Six grants of 2 must add up to 12 diamonds, so equal rewards may not be merged into one. The
    // entries that name no item come first, to show that they don't stop the ones after them.
    level.Rewarded.insert(level.Rewarded.end(), 6, {.Reward = "Diamond", .Category = "VirtualCurrency", .Value = 2});
    level.Rewarded.push_back({.Reward = "shield", .Category = "VirtualItem", .Value = 3});

    RaceToTheLine(GameMode::DailyEvent, false);
    AwaitResult();
    EXPECT_EQ(Lines(), "");
    EXPECT_EQ(GameManager::GetCurrentDailyChallenge(), 1);

    RaceToTheLine(GameMode::DailyEvent, true);
    // The gold is third in the list but first on show, since the two entries before it can't be
    // granted.
    EXPECT_EQ(Ending().RewardUI->ListGift.front()->GiftText->GetText(), "30");
    AwaitResult();
    EXPECT_EQ(Lines(), "[7+]");
    // The totals cover both races, so they would also reveal anything paid for the lost one.
    EXPECT_EQ(std::tuple(Me().Gold, Me().Diamond, Me().XPPoint), std::tuple(30, 12, 7));
    EXPECT_EQ(EconomyScript::CountArmsPlayer(), 3);
    EXPECT_TRUE(Logged("'wings' is no item") && Logged("'None' is no item"));
    EXPECT_EQ(GameManager::GetCurrentDailyChallenge(), 2);
}

TEST_F(RaceEnd, InTheTutorialOnlyThePlayerEndsTheRaceAndNothingIsPaid) {
    StartOnEmptyRoad();
    auto& director = World::Instantiate("Prefab/TutorialTraps").Require<InGameTutorialManager>();
    // Switches off the lessons and keeps the UI, so that the runner meets nothing on the way to
    // the line.
    for (Object* lesson : director.GetObject().Children()) {
        lesson->SetActive(lesson->Name() == "UI");
    }
    director.Player = Game().PlayerGO;
    // Two short of the tutorial's line and ahead of the player, the rival crosses first, and the
    // race must go on until the player arrives.
    Put(Rival(), 0, -58);
    FinishLineScript::Instance->SetTutorialSettings(director, {0, 0, -60});

    ASSERT_TRUE(StepUntil([&] { return director.TutorialIsFinished; }));
    EXPECT_NEAR(Where(Local()).z, -60, 1);
    EXPECT_FALSE(Race().IsRacing || Ending().WinnerUI->IsActive());
    EXPECT_EQ(Me().Gold, 0);
}

} // namespace
} // namespace strivane::test
