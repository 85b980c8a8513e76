/*
 * Follows gold, diamonds, items, powers, experience and league rewards through the wallet,
 * checking the player in memory and what the store keeps. Grants and spends go through Wallet()
 * and EconomyScript, and RestartGame then shows what was really stored. Moving
 * Data().ServerDateTime forward plays the passing of time, since timed items expire against it.
 * Saves and league payouts are driven by setting their counters by hand and raising their events.
 */
#include "backend/api_server.h"
#include "backend/league_client.h"
#include "core/panels/message_ui.h"
#include "game_support/game_fixture.h"
#include "platform/ui/text.h"

#include <gmock/gmock.h>

namespace strivane {
namespace {

using namespace std::chrono_literals;
using Enums::PunchType;
using Enums::TypeItem;

class TheWallet : public test::GameFixture {
protected:
    static void GiveForADay(TypeItem type) {
        // The listing comes first because the grant takes its duration from it: 86400 seconds, one
        // day.
        ListInStore(type, "86400");
        Wallet().GivePlayerItems(type, 1, false);
    }

    static auto CountOwned(TypeItem type) {
        // Counts list entries, so a renewed timed item must still give 1.
        return std::ranges::count(Me().ItemPlayer, type, &KovatrimCore::VirtualItem::Type);
    }
};

TEST_F(TheWallet, ASpendSucceedsUpToTheStoredBalanceAndIsAnnouncedInOrder) {
    std::string events;
    Wallet().OnBalanceChange.Add(Game(), [&] { events += "spent "; });
    // Reads the store, not the player, so a new balance has to be stored before this event is
    // raised. The grant adds "100 ", the refused spend nothing, and the accepted one "spent " and
    // then "0 ".
    Wallet().InPurchased.Add(Game(), [&] { events += store.Reading("Gold") + " "; });

    Wallet().GiveGold(100, false);
    EXPECT_FALSE(Wallet().TakeGold(101, false, false));
    EXPECT_FALSE(Game().Message->IsShown());
    EXPECT_TRUE(Wallet().TakeGold(100, false, false));
    EXPECT_EQ(events, "100 spent 0 ");
    EXPECT_EQ(Me().Gold, 0);

    // The second argument decides whether a refused spend opens the message box.
    EXPECT_FALSE(Wallet().TakeGold(1, true, false));
    EXPECT_TRUE(Game().Message->IsShown());
    EXPECT_THAT(Game().Message->TextMessge->GetText(), testing::HasSubstr("gold"));
}

TEST_F(TheWallet, BalancesNeitherOverflowNorTakeNegativeAmounts) {
    constexpr int kMost = std::numeric_limits<int>::max();
    Wallet().GiveDiamond(5, false);
    Wallet().GiveDiamond(-1, false);
    // Subtracting a negative amount would otherwise raise the balance to 6.
    EXPECT_FALSE(Wallet().TakeDiamond(-1, false, false));
    EXPECT_EQ(Me().Diamond, 5);

    GiveForADay(TypeItem::doublegold);
    // Doubling the largest int must stop at that limit, and so must the single coin added after
    // it.
    Wallet().GiveGold(kMost, false);
    Wallet().GiveGold(1, false);
    EXPECT_EQ(store.ReadInt("Gold"), kMost);
}

TEST_F(TheWallet, DoubleGoldCountsUpToTheSecondOfItsExpiry) {
    GiveForADay(TypeItem::doublegold);
    // Exactly 24 hours in, the doubling still holds and 100 becomes 200; one second later the
    // grant is a plain 100, which makes 300.
    Data().ServerDateTime += 24h;
    Wallet().GiveGold(100, false);
    Data().ServerDateTime += 1s;
    Wallet().GiveGold(100, false);
    EXPECT_EQ(Me().Gold, 300);
}

TEST_F(TheWallet, ATimedItemAddsToWhatIsLeftAndLeavesTheCatalogueAlone) {
    // A copy, so the comparison below would reveal a grant that wrote its dates into the catalogue
    // entry.
    const KovatrimCore::VirtualItem listed = *EconomyScript::GetItemById("slot");
    GiveForADay(TypeItem::slot);
    Data().ServerDateTime += 23h;
    Wallet().GivePlayerItems(TypeItem::slot, 1, false);
    // One hour was left of the first day, and the second grant adds 24 to it.
    EXPECT_EQ(EconomyScript::CalclateDurationItem(listed), 25h);
    EXPECT_EQ(CountOwned(TypeItem::slot), 1);
    EXPECT_EQ(*EconomyScript::GetItemById("slot"), listed);

    GiveForADay(TypeItem::threepowerslots);
    EXPECT_EQ(EconomyScript::CountPlayerSlot(), 6);
    // Both timed items have run out by now, which leaves the two slots a player has without them.
    Data().ServerDateTime += 48h;
    EXPECT_EQ(EconomyScript::CountPlayerSlot(), 2);
    // The old item expired 23 hours ago. A renewal counts from now, since adding to the old expiry
    // would leave only 1 hour.
    Wallet().GivePlayerItems(TypeItem::slot, 1, false);
    EXPECT_EQ(EconomyScript::CalclateDurationItem(listed), 24h);
}

TEST_F(TheWallet, DoublePowerDoublesOneUnitAndIsUsedUp) {
    GiveForADay(TypeItem::doublepower);
    // A character neither gets doubled nor uses up the doubler, which waits for the first power.
    Wallet().GivePlayerItems(TypeItem::girl1, 1, false);
    Wallet().GivePlayerItems(TypeItem::dron, 2, false);
    // Only one of the two units is doubled: 2 + 1 = 3.
    EXPECT_EQ(EconomyScript::CountArmsPlayer(), 3);
    EXPECT_EQ(CountOwned(TypeItem::girl1), 1);
    EXPECT_EQ(CountOwned(TypeItem::doublepower), 0);
}

TEST_F(TheWallet, APowerStaysEquippedUntilItsLastUnitIsUsedAndIsThenGoneForGood) {
    Wallet().GivePlayerItems(TypeItem::dron, 2, false);
    EconomyScript::GivePlayerArms(TypeItem::dron);
    Wallet().RemoveItemFromPlayer(TypeItem::dron, false);
    // Restarting shows that the remaining unit and the equipped power were both stored.
    RestartGame();
    EXPECT_EQ(Me().ArmsPlayer, std::vector{PunchType::Drone});

    Wallet().RemoveItemFromPlayer(TypeItem::dron, false);
    RestartGame();
    EXPECT_TRUE(Me().ArmsPlayer.empty());
    EXPECT_TRUE(Me().ItemPlayer.empty());
}

TEST_F(TheWallet, TheStoredListsKeepTheirForm) {
    // The entry is spelled out here so that the expected JSON does not depend on the shipped
    // catalogue.
    Data().IAP.VI = {{.DisplayName = "Slot",
                      .ItemID = "slot",
                      .Upgrade = {{"Big", 2, 1.5f}},
                      .Item = Enums::VirtualItem::Condition,
                      .Type = TypeItem::slot}};
    GiveForADay(TypeItem::slot);
    EconomyScript::GivePlayerArms(TypeItem::speed);
    EconomyScript::GivePlayerArms(TypeItem::invisible);

    // Enums are stored as numbers, so renumbering them would change the meaning of lists already
    // saved. The dates below are the start of the item and its expiry a day later.
    EXPECT_EQ(store.Reading("ArmsPlayer"), R"({"list":[2,6]})");
    EXPECT_EQ(store.Reading("ItemPlayer"),
              R"({"list":[{"DisplayName":"Slot","ItemID":"slot","VC":1,"Currency":0,"CountArray":0,)"
              R"("Upgrade":[{"Name":"Big","Value":2,"Price":1.5}],"ValueDolar":"","Category":2,"Item":7,"Type":13,)"
              R"("StartDurationId":"2030-03-05T12:00:00Z","AssociatedId":"2030-03-06T12:00:00Z",)"
              R"("Amount":0,"Free":0,"XPLevelRequired":0}]})");
}

TEST_F(TheWallet, OnlyAnOwnedCharacterIsSelectedInAnyCase) {
    // Not owned yet, so the default character stays selected.
    Me().SetCurrentPlayer("BOY2", false);
    EXPECT_EQ(store.Reading("CurrentPlayer"), "boy1");
    Wallet().GivePlayerItems(TypeItem::boy2, 1, false);
    Me().SetCurrentPlayer("BOY2", false);
    RestartGame();
    EXPECT_EQ(Me().CurrentPlayer.Type, TypeItem::boy2);

    // A stored name that matches no character falls back to the default at start.
    store.Writing("CurrentPlayer", "wizard");
    RestartGame();
    EXPECT_EQ(Me().CurrentPlayer.Type, TypeItem::boy1);
}

TEST_F(TheWallet, LevelsFollowThePointsAndTheLastRowIsNeverPassed) {
    // The running totals are 99, 100, 250 and 1250. Reaching a row's sum exactly is enough, so 100
    // gives level 2, while 1250 passes the last row's 300 and still stays at level 3.
    const std::vector<KovatrimCore::XPSystem> rows = {{1, 0, 0}, {2, 100, 100}, {3, 100, 200}, {4, 100, 300}};
    Data().XPSystem.XPList = rows;
    for (const auto& [grant, level] : {std::pair(99, 1), {1, 2}, {150, 3}, {1000, 3}}) {
        Wallet().GiveXPPoint(grant);
        EXPECT_EQ(Me().XPLevel, level);
    }
    EXPECT_EQ(Me().XPPoint, 1250);
}

TEST_F(TheWallet, ExperienceThatNeverReachedTheBackEndSurvivesALogin) {
    // Plays a login: the back end's points overwrite the player's and the stored ones, and then
    // whatever it never confirmed is added back.
    const auto logInWith = [&](int points) {
        RestartGame();
        Me().XPPoint = points;
        store.WriteInt("XPPoint", points);
        Wallet().RestoreUnsentXP();
    };
    Wallet().GiveXPPoint(60);
    Wallet().GiveXPPoint(60);
    // Of the 120 points earned 60 are confirmed, so a login that brings 60 must end at 120.
    EconomyScript::ConfirmXP(60);
    logInWith(60);
    EXPECT_EQ(Me().XPPoint, 120);
    EXPECT_EQ(Me().XPLevel, 2);

    EconomyScript::ConfirmXP(120);
    // With nothing left unsent, the back end's figure stands even though it is lower.
    logInWith(10);
    EXPECT_EQ(Me().XPPoint, 10);
}

TEST_F(TheWallet, ATriggerInABurstIsHeldUntilAQuietGapOrAPause) {
    // A reference to the live counter, so the test can set the gap since the last save without
    // waiting.
    int& seconds = KovatrimAPIServer::instance->accessSaveLoad;
    seconds = 3;
    Wallet().TriggerSave();
    EXPECT_FALSE(Wallet().IsSaveHeldBack());

    seconds = 2;
    // A gap of 2 is too short: the trigger is held and the counter starts again from 0, so a burst
    // keeps pushing the save back.
    Wallet().TriggerSave();
    EXPECT_EQ(seconds, 0);
    seconds = 2;
    Step();
    EXPECT_TRUE(Wallet().IsSaveHeldBack());
    seconds = 3;
    Step();
    EXPECT_FALSE(Wallet().IsSaveHeldBack());

    Wallet().TriggerSave();
    Wallet().TriggerSave();
    // Pausing releases a held save without waiting for the gap.
    engine->SetPaused(true);
    EXPECT_FALSE(Wallet().IsSaveHeldBack());
}

TEST_F(TheWallet, ALeaguesEndPaysThePlacesRowIfThereIsOne) {
    KovatrimAPILeaderBored& league = *KovatrimAPILeaderBored::instance;
    // Only the row at index 3 pays. The totals below allow for it once over both places, as paying
    // it twice would give 140 gold.
    Data().RewardLeaguePlayer.Rewarded = {{}, {}, {}, {.Gold = 70, .Diamond = 7}};
    league.MaximumPlayer = 8;
    for (const int place : {1, 2}) {
        league.IndexPlayer = place;
        league.GiveReward.Raise();
    }
    EXPECT_EQ(Me().Gold, 70);
    EXPECT_EQ(Me().Diamond, 7);
}

TEST_F(TheWallet, ItemsAreNamedInThePlayersLanguage) {
    EXPECT_EQ(EconomyScript::GetVirtualItemName("shield"), "Shield");
    EXPECT_EQ(EconomyScript::RetrunKeyFromDisplayName(TypeItem::xp), "XP");
    // This item yields an empty name, whereas GetDisplayItemName hands back an id it cannot
    // resolve.
    EXPECT_EQ(EconomyScript::GetVirtualItemName("gold_package_1"), "");
    EXPECT_EQ(EconomyScript::GetDisplayItemName("unknown", *Game().Message->TextMessge), "unknown");
}

} // namespace
} // namespace strivane
