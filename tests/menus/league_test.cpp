/*
 * Feeds league documents to the league screen as if the server had replied, then checks its short
 * list, the player's own place, the full table and the waiting state. Documents are built as
 * structures and turned into JSON, or written by hand where fields must be missing. The player is
 * called Runner 12, so only a group of at least twelve contains him.
 */
#include "backend/league_client.h"
#include "game_support/game_fixture.h"
#include "menus/league/group_table.h"
#include "menus/league/league_row.h"
#include "menus/league/league_screen.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "wire/json.h"

#include <fmt/core.h>

namespace strivane::test {
namespace {

using Row = BeforeStartOnlineItemsScript;
using namespace std::chrono_literals;

class LeagueScreen : public GameFixture {
protected:
    LeagueScreen() {
        Me().NamePlayer = "Runner 12";
        const Object& canvas = Spawn("{Canvas: {}, children: [{include: Menu/League/Screen, active: false}]}");
        screen = canvas.Children().front()->Require<BeforeStartOnlineUIScript>();
        screen->Show();
    }

    /// Only the first place has a reward.
    static std::string GroupOf(int players) {
        // A player's Rewarded value names a reward by Id, and only Id 1 exists. Points are 50 less
        // the rank, so rank 12 has 38.
        KovatrimLeague::LeagueClass league{.LeagueTable = {.Time = "1.02:03:04"},
                                           .Rewarded = {{.Id = 1, .Gold = 900, .Diamond = 7}}};
        for (int rank = 1; rank <= players; ++rank) {
            league.ListPlayer.push_back(
                {.NamePlayer = fmt::format("Runner {}", rank), .P = 50 - rank, .Rewarded = rank});
        }
        return ToJson(league);
    }

    // Hands the text straight to the reply handler, then steps so that the rows are built before
    // they are counted.
    void Receive(const std::string& document) {
        KovatrimAPILeaderBored::instance->OnReply(Enums::LeagueOrder::Login, document);
        Step(2);
    }

    std::vector<Row*> Rows() const { return screen->Container->GetAll<Row>(); }

    Handle<BeforeStartOnlineUIScript> screen;
};

TEST_F(LeagueScreen, ShowsTheTopTenAndTheOwnPlaceOfTheLastDocument) {
    // The second document must replace the first: rows that were added up would give more than
    // ten.
    Receive(GroupOf(3));
    Receive(GroupOf(12));
    ASSERT_EQ(Rows().size(), 10);
    EXPECT_EQ(Rows()[0]->GoldTxt->GetText(), "900 <sprite=0> 7 <sprite=1>");
    EXPECT_EQ(Rows()[1]->GoldTxt->GetText(), " . . . ");
    EXPECT_EQ(screen->MineItem->RankText->GetText(), "12");
    EXPECT_EQ(screen->MineItem->LegaTxt->GetText(), "38 P");
    EXPECT_EQ(screen->DurationLeagueTxt->GetText(), "1d 2h 3m");
}

TEST_F(LeagueScreen, TheTableFollowsANewDocumentAndScrollsToItsLastRow) {
    Receive(GroupOf(12));
    screen->LegaUI->Show();
    Receive(GroupOf(10));
    ASSERT_EQ(screen->LegaUI->Container->GetAll<Row>().size(), 10);
    const Row& last = *screen->listPlayer.back();
    EXPECT_EQ(last.GoldTxt->GetText(), " - ");

    ui::ScrollView& view = *last.GetObject().GetInParents<ui::ScrollView>();
    // 5000 lies far past the end, so the view has to stop at its last row. The bottoms are
    // compared in world space because the two rectangles have different parents.
    view.ScrollTo(5000);
    Step();
    const auto bottom = [](Object& object) {
        return ui::Rect::Of(object).Bounds().Transformed(object.WorldMatrix()).min.y;
    };
    EXPECT_GE(bottom(last.GetObject()), bottom(view.GetObject()));
}

TEST_F(LeagueScreen, WaitsForADocumentAndAsksAgainOnlyAfterAMinute) {
    Step();
    EXPECT_TRUE(screen->WaitLoading->IsActive());
    EXPECT_FALSE(screen->GroupLegaButton->interactable);
    Receive(GroupOf(2));

    // The spans add up to 60 s and then 61 s. Showing the screen at 60 s must not restart the
    // minute, or one second more would not ask.
    for (const auto& [later, asks] : {std::pair{60s, false}, {1s, true}}) {
        screen->Hide();
        Data().ServerDateTime += later;
        screen->Show();
        EXPECT_EQ(screen->WaitLoading->IsActive(), asks);
        EXPECT_EQ(Rows().empty(), asks);
    }
}

TEST_F(LeagueScreen, StaysUsableWithFieldsMissing) {
    Receive(GroupOf(12));
    // A missing or unreadable time leaves the earlier duration text standing, and the own row
    // hides because nobody in these documents has the player's name.
    for (const char* document : {"{}", R"({"LeagueTable": {"Time": "soon"}, "ListPlayer": [{}, {"P": 3}]})"}) {
        Receive(document);
        screen->LegaUI->Show();
        Step();
        EXPECT_EQ(screen->listPlayer.size(), Data().LeaguePlayer.ListPlayer.size());
        EXPECT_EQ(screen->DurationLeagueTxt->GetText(), "1d 2h 3m");
        EXPECT_FALSE(screen->MineItem->GetObject().IsActive());
    }
    // The last document had two players, so index 1 is the one with points but no id.
    screen->listPlayer.at(1)->ButtonEnableAdd->clicked.Raise();
    EXPECT_FALSE(screen->AddFriend->GetObject().IsActive()) << "a row without an id is nobody to add";
}

} // namespace
} // namespace strivane::test
