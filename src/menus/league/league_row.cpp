/*
 * Makes, fills and removes the rows that show league standings. A row is copied from a template
 * with CopyInto, then filled by ShowBriefly or ShowInFull, which share ShowPlace and differ in the
 * points' format and the extra win and loss texts. ShowPlace also keeps the standing, which a
 * later tap on the add button reads to decide on a friend offer.
 */
#include "menus/league/league_row.h"

#include "backend/api_server.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "menus/league/league_screen.h"
#include "platform/scene/world.h"
#include "platform/text/markup.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

#include <fmt/core.h>

#include <algorithm>

namespace strivane {

bool IsOwnStanding(const KovatrimLeague::ListPlayer& standing) {
    return standing.NamePlayer == GameManager::Player.NamePlayer;
}

void BeforeStartOnlineItemsScript::DestroyAllIn(const Object& container) {
    // Rows are found by their component, so other objects beside them in the container stay.
    for (const auto* row : container.GetAll<BeforeStartOnlineItemsScript>(Search::All)) {
        row->GetObject().SetActive(false);
        row->GetObject().Destroy();
    }
}

BeforeStartOnlineItemsScript& BeforeStartOnlineItemsScript::CopyInto(Object& container) const {
    Object& copy = World::Copy(GetObject(), {.parent = &container});
    // Switched on explicitly, so the template itself can stay inactive.
    copy.SetActive(true);
    return copy.Require<BeforeStartOnlineItemsScript>();
}

void BeforeStartOnlineItemsScript::ShowBriefly(int rank, const KovatrimLeague::ListPlayer& standing) {
    ShowPlace(rank, standing, " . . . ");
    LegaTxt->SetText(fmt::format("{} P", standing.P));
}

void BeforeStartOnlineItemsScript::ShowInFull(int rank, const KovatrimLeague::ListPlayer& standing) {
    ShowPlace(rank, standing, " - ");
    LegaTxt->SetText(std::to_string(standing.P));
    WinLega->SetText(std::to_string(standing.Win));
    LoseLega->SetText(std::to_string(standing.Lose));
}

void BeforeStartOnlineItemsScript::ShowPlace(int rank, const KovatrimLeague::ListPlayer& standing,
                                             std::string_view withoutReward) {
    player = standing;
    GetObject().SetName(standing.NamePlayer);
    NameplayerTxt->SetText(LiteralText(standing.NamePlayer));
    RankText->SetText(std::to_string(rank));
    // Places count from 1: rank 2 lights only the second medal, and a rank beyond the last medal
    // lights none.
    for (int place = 0; const Handle<Object> medal : Medals) {
        medal->SetActive(++place == rank);
    }

    const auto& rewards = DataInitialize::Get().LeaguePlayer.Rewarded;
    // The standing holds only a reward's id, and the amounts come from the document's reward list.
    // Without a match the caller's filler text is shown.
    const auto reward = std::ranges::find(rewards, standing.Rewarded, &KovatrimLeague::Rewarded::Id);
    GoldTxt->SetText(reward == rewards.end()
                         ? std::string(withoutReward)
                         : fmt::format("{} <sprite=0> {} <sprite=1>", reward->Gold, reward->Diamond));
}

void BeforeStartOnlineItemsScript::OnStart() {
    // The button is optional; a row without one makes no offers.
    if (ButtonEnableAdd) {
        ButtonEnableAdd->clicked.Add(this, [this] { OfferFriendship(); });
    }
}

void BeforeStartOnlineItemsScript::OfferFriendship() {
    const std::string& id = player.IdPlayfab;
    const std::vector<FriendInfo>& friends = GameManager::Player.friends;
    // The player's own row counts as a friend here, so it gets no offer.
    isFriend = id == KovatrimAPIServer::instance->PlayerId() ||
               std::ranges::find(friends, id, &FriendInfo::PlayerId) != friends.end();

    BeforeStartOnlineUIScript& screen = *BeforeStartOnlineUIScript::instance;
    // Runs before the check, so it takes effect even when no new offer follows, as for a friend or
    // an empty id.
    screen.DisableAllAdds();
    if (!isFriend && !id.empty()) {
        screen.ShowOffer(player, *ButtonAddFriend);
    }
}

} // namespace strivane
