/*
 * Drives a real game through scripted taps and judges purchases by what the game has stored, read
 * back with Pref. Each test gets a new folder, server and player from the fixture, so the sums
 * start at 2000 gold and 20 diamonds. Within a test the state carries over from one Run to the
 * next, and Restart or Kill shows which of it has reached the disk.
 */
#include "support/journey_steps.h"

#include <gmock/gmock.h>

namespace strivane::test {
namespace {

constexpr const char* kStillWaiting =
    "Your Double Power is still waiting for the next power that you get. Buy another once it has doubled one.";

/// A new player who has claimed a starter gift of 2000 gold, 20 diamonds, a knight, a drone, a turbo and a shield.
class Shopping : public testing::Test {
protected:
    Shopping() {
        game.emplace(folder / "player", On(server));
        ReachMenu(*game, "Mira");
    }

    void Restart() {
        // The optional destroys the running game before it builds the next, so two games never use
        // the player's folder at once.
        game.emplace(folder / "player", On(server));
        ReturnToMenu(*game);
    }

    std::string Balances() { return game->Pref("Gold") + " " + game->Pref("Diamond"); }
    // The quotes are part of the search, so that "power" is not found inside "doublepower".
    bool Owns(const std::string& id) { return game->Pref("ItemPlayer").find('"' + id + '"') != std::string::npos; }

    // The order matters: the game is destroyed first, then the server it talks to, then the folder
    // that holds its state.
    TempDir folder;
    // The tests' sums rest on these amounts, and the timed slot test on the slot's 5 seconds.
    TestServer server{R"(
        titleData: {IsTutorial: 0}
        starterGift: {Gold: 2000, Diamond: 20}
        stores: {Store: {slot: {data: 5}}}
    )"};
    std::optional<DrivenGame> game;
};

TEST_F(Shopping, ABoughtRunnerFiresABoughtPowerWhichIsThenGone) {
    EXPECT_EQ(Balances(), "2000 20");
    game->Run(R"(
        tap Shop/CharacterButton
        tap girl1/IsBought
        tap ButtonOk
    )");
    // Buying a runner does not select it; that takes the second tap on girl1 below.
    EXPECT_EQ(game->Pref("CurrentPlayer"), "boy1");
    game->Run(R"(
        tap girl1/IsSelected
        tap PowerTab
        tap trap/ItemButton
        tap ButtonOk
        back
        tap Shop/PowerButton
        tap DownButton
        wait 0.6
        drag TrapPlaces Slot0
        back
        tap OnlineModeButton
        until tappable PlayNowButton
        tap PlayNowButton
        tap ButtonCancle
        tap BaseButton
        until audible go 90
        until tappable btnPower
        tap btnPower
        tap btnTrip
    )");
    EXPECT_NE(game->Log().find("player namegirl1"), std::string::npos);
    Restart();
    EXPECT_FALSE(game->Shows("RewardButton"));
    // The runner and the power cost 1580 gold together: 2000 - 1580 = 420. Reading this after the
    // restart also shows that the gift was not paid twice.
    EXPECT_EQ(Balances(), "420 20");
    EXPECT_EQ(game->Pref("CurrentPlayer"), "girl1");
    EXPECT_FALSE(Owns("trap"));
    EXPECT_EQ(game->Pref("ArmsPlayer"), R"({"list":[]})");
}

TEST_F(Shopping, ATimedSlotOpensCountsDownAndExpires) {
    game->Run(R"(
        tap Shop/StoreButton
        tap BootsTab
        tap slot/ItemButton
        tap ButtonOk
        until visible "0H:0M:4S" 2
        back
        tap Shop/PowerButton
        wait 0.2
        drag DronPlaces Slot2
        until visible Slot2/OpenedSlot 2
    )");
    // The list has a single entry although the drone lies in the third slot, so empty slots are
    // not written.
    EXPECT_EQ(game->Pref("ArmsPlayer"), R"({"list":[1]})");
    // The 7 second limit leaves room for the slot's 5 seconds. Its end also takes the drone out of
    // the loadout, and the slot is for sale again.
    game->Run("until gone Slot2/Locker 7\n back\n tap Shop/StoreButton\n tap BootsTab");
    EXPECT_EQ(game->Pref("ArmsPlayer"), R"({"list":[]})");
    EXPECT_TRUE(game->Shows("slot/ItemButton/Face/Label"));
}

TEST_F(Shopping, ADoublePowerIsSoldAgainOnlyOnceItHasDoubledAPower) {
    const std::string buy = "tap doublepower/ItemButton\n tap ButtonOk\n";
    game->Run("tap Shop/StoreButton\n tap BootsTab\n" + buy);
    EXPECT_EQ(Balances(), "2000 16");
    // The second attempt must end in the message instead of a sale: the diamonds stay at 16 and
    // the count at ×1.
    game->Run(std::string("tap doublepower/ItemButton\n until visible \"") + kStillWaiting +
              "\" 1\n fits\n tap ButtonOk");
    EXPECT_EQ(Balances(), "2000 16");
    EXPECT_THAT(game->Run("screen"), testing::HasSubstr("\"×1\""));

    // A bought drone is the next power, which uses up the waiting double. The second sale then
    // takes 4 diamonds again, 16 - 4 = 12.
    game->Run("tap PowerTab\n tap dron/ItemButton\n tap ButtonOk\n tap BootsTab\n" + buy);
    EXPECT_EQ(game->Pref("Diamond"), "12");
}

TEST_F(Shopping, VideosPayOnlyWhenWatchedAndDiamondsBuyGold) {
    game->Run(R"(
        tap TopBar/StoreButton
        wait 0.6
        tap gold_package_1/PurchaseBtn
        until tappable CloseAdvert
        tap CloseAdvert
        wait 6
    )");
    // The advert was closed as soon as it could be, and the 6 seconds give a late reward time to
    // show up.
    EXPECT_EQ(Balances(), "2000 20");
    game->Run("tap gold_package_2/PurchaseBtn\n tap ButtonOk");
    EXPECT_EQ(Balances(), "2500 0");
    game->Run("tap diamond_package_1/PurchaseBtn\n until tappable OkButton\n tap OkButton");
    EXPECT_EQ(Balances(), "2500 2");

    // Two diamonds do not pay for this item, so the dialog offers "Get more" instead. The balance
    // below rises only by the video's 50 gold, so the failed purchase took nothing.
    game->Run("tap BootsTab\n tap doublegold/ItemButton\n tap ButtonOk\n tap \"Get more\"\n until visible PackageUI 1");
    game->Run("back\n tap Extras/AdsButton\n until tappable OkButton");
    EXPECT_EQ(Balances(), "2550 2");
}

TEST_F(Shopping, ACrashLeavesBothThePriceAndTheItemOrNeither) {
    const std::string question = "tap Shop/StoreButton\n tap shadow/ItemButton";
    // The order matters, as both rounds share one player. The first is killed at the question and
    // must leave 2000 gold for the second, which confirms and is killed after paying 150.
    for (const std::string& steps : {question, question + "\n tap ButtonOk"}) {
        game->Run(steps);
        game->Kill();
        Restart();
        EXPECT_EQ(Balances(), steps == question ? "2000 20" : "1850 20");
        EXPECT_EQ(Owns("shadow"), steps != question);
    }
}

TEST_F(Shopping, TheLoadoutSurvivesHastyFingers) {
    // Opens the power panel, plays the steps, closes it and returns the stored loadout. Each call
    // starts from the loadout that the last one left, so the expectations below hold only in this
    // order.
    const auto armsAfter = [&](const std::string& steps) {
        game->Run("tap Shop/PowerButton\n" + steps + "\n back");
        return game->Pref("ArmsPlayer");
    };
    EXPECT_EQ(armsAfter("tap DronPlaces\n wait 0.6\n tap SpeedPlaces"), R"({"list":[1,2]})") << "closed in flight";
    EXPECT_EQ(armsAfter(""), R"({"list":[1,2]})") << "closed before the slots were filled";
    EXPECT_EQ(armsAfter("wait 0.2\n tap ShieldPlaces\n wait 0.6\n drag ShieldPlaces Slot0\n drag ShieldPlaces Slot2"),
              R"({"list":[1,2]})")
        << "no slot is free";
    EXPECT_EQ(armsAfter("wait 0.2\n drag Slot0 DronPlaces\n tap DronPlaces\n wait 0.6"), R"({"list":[1,2]})")
        << "dragged home and tapped in again";
    EXPECT_EQ(armsAfter("wait 0.2\n tap Slot0\n wait 0.6\n drag Slot1 Heading"), R"({"list":[]})");

    // With a second drone owned, the three attempts to place one must still leave a single entry.
    game->Run("tap Shop/StoreButton\n tap dron/ItemButton\n tap ButtonOk\n back");
    EXPECT_EQ(armsAfter("drag DronPlaces Slot1\n drag DronPlaces Slot0\n tap DronPlaces\n wait 0.6"), R"({"list":[1]})")
        << "one of a kind";
}

} // namespace
} // namespace strivane::test
