/*
 * Checks the content tables that the game fixture has loaded: the catalogue, the experience table,
 * the challenge ladder and the gift calendar. Tests walk the rows in Data() and require that they
 * agree with each other or name something the catalogue knows. One test also damages the catalogue
 * text and expects the reader to refuse it.
 */
#include "core/content/content_assets.h"
#include "core/content/content_readers.h"
#include "game_support/game_fixture.h"
#include "platform/data/resources.h"

#include <algorithm>

namespace strivane {
namespace {

using Content = test::GameFixture;

TEST_F(Content, TheBuiltCatalogueIsItsSourceAndOneChangedCharacterIsRefused) {
    EXPECT_EQ(Data().IAP.VI, KovatrimIAPManager::instance().VI);

    std::string text = Resources::Get().Read("IAP.json");
    // Picks a letter that differs from the one it overwrites, so the text is sure to change.
    text[40] = text[40] == 'A' ? 'B' : 'A';
    WriteContent("IAP.json", text);
    EXPECT_FALSE(KovatrimCore::ReadIAP());
    EXPECT_TRUE(Logged("Kovatrim You have replace hash in Econmy Script"));
}

TEST_F(Content, EveryItemsIdIsTheNameOfItsType) {
    for (const KovatrimCore::VirtualItem& item : Data().IAP.VI) {
        EXPECT_EQ(item.ItemID, NameOf(item.Type));
    }
}

TEST_F(Content, TheXpTableAddsUp) {
    ASSERT_EQ(Data().XPSystem.XPList.size(), 50);
    int level = 0;
    int total = 0;
    for (const KovatrimCore::XPSystem& row : Data().XPSystem.XPList) {
        EXPECT_EQ(row.XPLevel, ++level);
        // The total grows inside the expectation, so a row's own points are included: points of 0,
        // 100, 100 need sums of 0, 100, 200.
        EXPECT_EQ(row.ComulatedPoint, total += row.XPPoint);
    }
}

TEST_F(Content, TheLadderAndTheCalendarNameOnlyWhatCanBeGiven) {
    const auto canBeGiven = [](const std::string& category, const std::string& name) {
        return category == "VirtualCurrency" ? name == "Gold" || name == "Diamond"
                                             : category == "VirtualItem" && EconomyScript::GetItemById(name);
    };
    const auto isPower = [](const auto& arm) {
        const auto type = ParseEnum<Enums::TypeItem>(arm.Name);
        return type && KovatrimCore::PowerOf(*type) != Enums::PunchType::None;
    };

    int position = 0;
    for (const API::Level& level : Data().IGD.DailyChallenge.Level) {
        SCOPED_TRACE(level.Name);
        // Ids count from 0 without gaps, which leaves position equal to the number of levels.
        EXPECT_EQ(level.Id, position++);
        // An empty arms list passes all_of, whereas an empty reward list is rejected below.
        EXPECT_TRUE(std::ranges::all_of(level.Arms_AI, isPower) && std::ranges::all_of(level.Arms_Player, isPower));
        EXPECT_FALSE(level.Rewarded.empty());
        for (const API::Rewarded& reward : level.Rewarded) {
            EXPECT_TRUE(canBeGiven(reward.Category, reward.Reward) && reward.Value > 0);
        }
    }
    EXPECT_EQ(position, 36);

    EXPECT_EQ(Data().IGD.Gift.DailyGift.size(), 21);
    for (const API::DailyGift& gift : Data().IGD.Gift.DailyGift) {
        EXPECT_TRUE(canBeGiven(gift.Type, gift.Reward) && gift.Value > 0) << gift.Day;
    }
}

} // namespace
} // namespace strivane
