/*
 * Rebuilds the whole table from the stored league document each time it opens. The old rows are
 * destroyed first, then one is copied for each standing, ranked by its position in the document's
 * list.
 */
#include "menus/league/group_table.h"

#include "core/data_initialize.h"
#include "core/widgets/time_left.h"
#include "menus/league/league_row.h"
#include "menus/league/league_screen.h"
#include "platform/ui/text.h"

namespace strivane {

void LegaUIScript::Show() {
    GlobalGenericClass::Show();
    SetGroupLega();
}

void LegaUIScript::SetGroupLega() {
    BeforeStartOnlineUIScript::instance->DisableAllAdds();
    // A time that can't be parsed leaves the old text in place.
    if (const auto left = ParseTimeSpan(DataInitialize::Get().LeaguePlayer.LeagueTable.Time)) {
        DurationLeagueTxt->SetText(TimeLeft(*left).DaysHours());
    }
    BeforeStartOnlineItemsScript::DestroyAllIn(*Container);
    FullContainer();
}

void LegaUIScript::FullContainer() {
    // This list belongs to the league screen; from here on it holds this table's rows.
    auto& rows = BeforeStartOnlineUIScript::instance->listPlayer;
    rows.clear();
    for (int rank = 1; const KovatrimLeague::ListPlayer& standing : DataInitialize::Get().LeaguePlayer.ListPlayer) {
        BeforeStartOnlineItemsScript& row = Item->CopyInto(*Container);
        // Odd ranks take the first colour, even ranks the second.
        const Colour stripe = rank % 2 == 1 ? ItemColor1 : ItemColor2;
        row.GetObject().Require<ui::Graphic>().colour = IsOwnStanding(standing) ? ItemColorPlayer : stripe;
        row.ShowInFull(rank++, standing);
        rows.emplace_back(row);
    }
}

} // namespace strivane
