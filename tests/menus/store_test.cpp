/*
 * Opens the store in the real menu with a listing chosen by the test, then checks what is offered,
 * what is asked before buying and what the wallet receives. Tiles are found by item id under the
 * open tab, so a test opens the tab before it looks. The starter gift and the reward pop-up are
 * checked in the same menu, since they also hand out items.
 */
#include "core/panels/message_ui.h"
#include "economy/reward_popup.h"
#include "economy/starter_gift.h"
#include "game_support/game_fixture.h"
#include "localisation/language_ui.h"
#include "menus/main_ui.h"
#include "menus/store/character_shop.h"
#include "menus/store/item_tiles.h"
#include "menus/store/packages.h"
#include "menus/store/store_panel.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

#include <gmock/gmock.h>

namespace strivane::test {
namespace {

/// The real menu, with no server behind it.
class Store : public GameFixture {
protected:
    Store() {
        Game().ShowGiftOnce = false;
        store.Writing("PlayerName", "Mira");
    }

    MainUIScript& LoadMenu() {
        World::LoadScene("Main");
        Step(2);
        return *MainUIScript::instance;
    }

    // The listing goes in before the menu loads, so the first tab shown is already built from it.
    StoreUI& OpenWith(std::vector<StoreItem> listing) {
        Data().SettingGame.Store.Store = std::move(listing);
        StoreUI& panel = *LoadMenu().StoreUI;
        panel.Show();
        Step();
        return panel;
    }

    /// A tile of the open tab; null when it is not on show.
    template <class Tile>
    Tile* Find(const std::string& id) {
        // Opening a tab changes its tiles over a frame, so one is stepped before the lookup; a
        // tile found without the script asked for also gives null.
        Step();
        Object* tile = World::Find("Tiles/" + id);
        return tile != nullptr ? tile->Get<Tile>() : nullptr;
    }
};

TEST_F(Store, TheQuestionNamesTheDurationWithWholeDaysInItsHours) {
    StoreUI& panel = OpenWith({});
    // 1800 s is 30 min, and 86400 s stays 24 h and doesn't become a day. 90061 s is 25 h, 1 min
    // and 1 s, which fits no single unit, so the duration is left out.
    const std::pair<const char*, const char*> cases[] = {{"1800", "Buy 30 min of Extra Slot for 7 "},
                                                         {"7200", "Buy 2 h of Extra Slot for 7 "},
                                                         {"86400", "Buy 24 h of Extra Slot for 7 "},
                                                         {"90061", "Buy Extra Slot for 7 "}};
    for (const auto& [seconds, question] : cases) {
        for (const char* currency : {"GO", "DI"}) {
            Data().SettingGame.Store.Store = {{"slot", {{currency, 7}}, seconds}};
            // Opening the tab again rebuilds its tiles from the listing just replaced.
            panel.Boots();
            Find<ItemStore>("slot")->ShowMessageWithDrow();
            // Only the beginning is compared, since what follows the price depends on the
            // currency.
            EXPECT_THAT(MainUIScript::instance->MessageBox->TextMessge->GetText(), testing::StartsWith(question));
        }
    }
}

TEST_F(Store, WhatIsBadlyListedIsNotSold) {
    // Four faults in turn: no price, a duration that isn't a number, a package without an amount
    // and a negative price.
    StoreUI& panel = OpenWith({{"dron", {}, ""},
                               {"slot", {{"GO", 5}}, "a day"},
                               {"gold_package_2", {{"DI", 5}}, ""},
                               {"boy3", {{"GO", -1}}, ""}});
    EXPECT_EQ(Find<ItemStore>("dron"), nullptr);
    EXPECT_NE(Find<ItemStore>("speed"), nullptr) << "an unlisted power keeps its own price";
    panel.Boots();
    EXPECT_EQ(Find<ItemStore>("slot"), nullptr);
    EXPECT_EQ(Find<ItemStore>("doublegold"), nullptr) << "it would arrive expired";
    panel.Package();
    EXPECT_EQ(Find<ItemPackageStore>("gold_package_2"), nullptr);
    panel.Character();
    EXPECT_EQ(World::Find("boy3/IsBought"), nullptr);
    // Checked last, because the tabs that refuse these items have to be opened first.
    for (const std::string id : {"dron", "slot", "gold_package_2", "boy3"}) {
        EXPECT_TRUE(Logged("'" + id + "' is not sold")) << id;
    }
}

TEST_F(Store, NothingIsGrantedWhenTheSpendFails) {
    StoreUI& panel = OpenWith({{"gold_package_2", {{"DI", 5}}, "100"}});
    // The stored balances, which the wallet goes by, stay at nothing.
    Me().Gold = Me().Diamond = 9999;

    Find<ItemStore>("speed")->BuyItem();
    panel.Package();
    Find<ItemPackageStore>("gold_package_2")->BuyItem();
    panel.Character();
    Step();
    // A character is bought in two steps, the button and then OK in the message box. Without the
    // second, nothing would have tried to spend.
    panel.CharacterUI->ButtonList.back()->IsBought->clicked.Raise();
    MainUIScript::instance->MessageBox->OkClicked.Raise();

    EXPECT_TRUE(Me().ItemPlayer.empty());
    // The key itself must be missing: a failed purchase may not even write a balance.
    EXPECT_FALSE(store.Chicking("Gold"));
}

TEST_F(Store, APackagesTitleIsInTheLanguagePickedSinceTheTabWasOpen) {
    StoreUI& panel = OpenWith({{"gold_package_2", {{"DI", 5}}, "100"}});
    panel.Package();
    EXPECT_EQ(Find<ItemPackageStore>("gold_package_2")->NamePackage->GetText(), "Gold: 100");
    panel.Hide();
    LanguageUI& picker = *Game().languageUI;
    picker.Show();
    Step();
    // The language changes while the store is hidden, so the tile made before has to be renewed or
    // retitled on the next opening.
    picker.frenchButton->clicked.Raise();
    Step(2);

    panel.Show();
    panel.Package();
    // French sets a no-break space before the colon, so the separator has to be translated along
    // with the word.
    EXPECT_EQ(Find<ItemPackageStore>("gold_package_2")->NamePackage->GetText(), "Or\u00a0: 100");
}

TEST_F(Store, TheStarterGiftSkipsWhatIsNoItemAndIsGrantedOnce) {
    // Set before the menu loads, since the gift's list is built from it. Three entries give two
    // claims because unicorn is no known item.
    Data().IGD.PlayerInit.Items = {
        {"Gold", "VirtualCurrency", 100}, {"unicorn", "VirtualItem", 1}, {"girl1", "VirtualItem", 1}};
    auto& gift = LoadMenu().StartUpUI->Require<StartUpUI>();
    EXPECT_EQ(gift.ClamList.size(), 2);
    gift.RewardButton->clicked.Raise();
    // The second tap must add nothing, so the gold stays at 100.
    gift.RewardButton->clicked.Raise();

    EXPECT_EQ(Me().Gold, 100);
    EXPECT_EQ(Me().CurrentPlayer.ItemID, "girl1");
    EXPECT_EQ(MainUIScript::instance->Player->Name(), "girl1");
    // Loading the menu again shows that the grant is remembered beyond the scene. It comes last
    // because gift refers to the scene being replaced.
    EXPECT_FALSE(LoadMenu().StartUpUI->IsActive());
}

TEST_F(Store, TheRewardPopUpShowsALineForEachTap) {
    RewardsUIScript& popUp = *LoadMenu().RewardUI;
    popUp.ShowLines({KovatrimCore::GiftUI::Of("Diamond", 5), KovatrimCore::GiftUI::Of("boy2", 1)});
    Step();
    // Currency shows its amount and a character its display name, not the id boy2. A tap brings
    // the next line at once, and the one after the last closes the window.
    for (const char* line : {"5", "Cyber X"}) {
        ASSERT_TRUE(popUp.IsShown());
        EXPECT_EQ(popUp.RewardText->GetText(), line);
        popUp.OkButton->clicked.Raise();
    }
    EXPECT_FALSE(popUp.IsShown());
}

} // namespace
} // namespace strivane::test
