/*
 * Fills the screen shown before an online race and decides whether the player may go straight on
 * to the choice of a city. Showing the screen asks for the league at most about once a minute; the
 * answer comes back through `DocumentArrived`, and `FullContainer` then builds the rows from
 * `DataInitialize`'s `LeaguePlayer`. An open group table is refreshed from there as well. The
 * single offer to add a friend keeps its target in `Player`, from `ShowOffer` until
 * `DisableAllAdds`. The play button leads to `ContinuePlay`, either at once or by way of a message
 * about the loadout.
 */
#include "menus/league/league_screen.h"

#include "backend/api_server.h"
#include "backend/league_client.h"
#include "core/const_variable.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "core/panels/message_ui.h"
#include "core/panels/panel_stack.h"
#include "core/sound_manager.h"
#include "core/widgets/taps.h"
#include "core/widgets/time_left.h"
#include "economy/economy_script.h"
#include "menus/league/group_table.h"
#include "menus/league/league_row.h"
#include "menus/main_ui.h"
#include "online/friend_challenges.h"
#include "platform/text/markup.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <algorithm>

namespace strivane {
namespace {

constexpr std::chrono::minutes kRefreshInterval{1};
constexpr int kRanksShown = 10;

} // namespace

void BeforeStartOnlineUIScript::OnCreated() {
    instance = this;
    // Each arriving document rebuilds the rows, whether or not this screen asked for it.
    KovatrimAPILeaderBored::instance->DocumentArrived.Add(this, [this] { FullContainer(); });
}

void BeforeStartOnlineUIScript::OnStart() {
    PlayerFlagImage->picture = GameManager::instance->ReturnFlagPlayer();
    HideOnTap(CloseButton);
    for (const Handle<ui::Button> button : {AllPlayer, GroupLegaButton}) {
        OnTap(button, this, [this] { LegaUI->Show(); });
    }
    OnTap(PlayNowButton, this, [this] { CheckLoadoutAndPlay(); });
    OnTap(EventLegaButton, this, ChooseCityForEndlessRun);
    // `Player` is emptied whenever the offer is hidden, so a tap without an id behind it sends
    // nothing.
    AddFriend->clicked.Add(this, [this] {
        if (!Player.IdPlayfab.empty()) {
            AddFriendCallBack();
        }
    });
}

void BeforeStartOnlineUIScript::Show() {
    GlobalGenericClass::Show();
    const DateTime now = DataInitialize::Get().ServerDateTime;
    // `ChickingCount` lets the first showing through, when `DurationtoChick` holds no request yet.
    // The comparison is strict: after a request at 12:00:00, one at 12:01:00 is still too early
    // and one at 12:01:01 is not.
    if (!ChickingCount || DurationtoChick + kRefreshInterval < now) {
        WaitLoading->SetActive(true);
        SetGroupLega();
        ChickingCount = true;
        DurationtoChick = now;
    }
    if (GameManager::Player.PicturePlayer) {
        ProfilePlayerImage->picture = GameManager::Player.PicturePlayer;
    }
    PlayerNameTxt->SetText(LiteralText(GameManager::Player.NamePlayer));
    // The main menu reopens this screen when it starts with this flag set, so it is cleared once
    // the screen is up.
    ManagerUIs::BackFromInGame = false;
}

void BeforeStartOnlineUIScript::Hide() {
    if (LegaUI->IsShown()) {
        LegaUI->Hide();
    }
    GlobalGenericClass::Hide();
}

void BeforeStartOnlineUIScript::SetGroupLega() {
    BeforeStartOnlineItemsScript::DestroyAllIn(*Container);
    KovatrimAPILeaderBored::instance->ConnectionByLeague(Enums::LeagueOrder::Login);
}

void BeforeStartOnlineUIScript::FullContainer() {
    const KovatrimLeague::LeagueClass& league = DataInitialize::Get().LeaguePlayer;
    WaitLoading->SetActive(false);
    GroupLegaButton->interactable = true;
    // A time that cannot be parsed leaves the previous text standing.
    if (const auto left = ParseTimeSpan(league.LeagueTable.Time)) {
        DurationLeagueTxt->SetText(TimeLeft(*left).DaysHoursMinutes());
    }

    // A document can arrive without `SetGroupLega` having run just before, so the rows are cleared
    // here too; otherwise the new ones would be added below the old.
    BeforeStartOnlineItemsScript::DestroyAllIn(*Container);
    MineItem->GetObject().SetActive(std::ranges::any_of(league.ListPlayer, IsOwnStanding));
    // The loop runs past the ranks shown, because the player's own standing may lie further down.
    // At rank 14 it fills `MineItem` alone; at rank 3 it fills `MineItem` and gets a row in the
    // container too.
    for (int rank = 1; const KovatrimLeague::ListPlayer& standing : league.ListPlayer) {
        if (IsOwnStanding(standing)) {
            MineItem->ShowBriefly(rank, standing);
        }
        if (rank <= kRanksShown) {
            (rank % 2 == 1 ? Item : Item2)->CopyInto(*Container).ShowBriefly(rank, standing);
        }
        ++rank;
    }
    if (LegaUI->IsShown()) {
        LegaUI->SetGroupLega();
    }
}

void BeforeStartOnlineUIScript::SetLeagueDuration() const {
    DurationLeagueTxt->SetText("");
}

void BeforeStartOnlineUIScript::ShowOffer(const KovatrimLeague::ListPlayer& standing, const Object& place) {
    Object& offer = AddFriend->GetObject();
    // It shares the rows' parent, so as to scroll with them, and has to lie over them.
    offer.SetSiblingIndex(static_cast<int>(offer.Parent()->Children().size()));
    offer.SetPosition(place.Position());
    offer.SetActive(true);
    Player = standing;
}

void BeforeStartOnlineUIScript::DisableAllAdds() {
    for (const Handle<BeforeStartOnlineItemsScript> row : listPlayer) {
        row->ButtonAddFriend->SetActive(false);
    }
    AddFriend->GetObject().SetActive(false);
    Player = {};
}

void BeforeStartOnlineUIScript::AddFriendCallBack() {
    SoundManager::PlayButtonSound();
    KovatrimAPIServer::instance->SendAddFriends(Player.IdPlayfab, Player.IdPlayfab, Player.NamePlayer);
    KovatrimFriendSystemScript::instance->TavrinView.AddToMyFriendList(Player.IdPlayfab);
    // This comes last because it empties `Player`, whose id and name the calls above still read.
    DisableAllAdds();
}

// Asks about the loadout only when the player could improve it. With three open slots, two powers
// equipped and a different one owned, the message about empty slots appears; with nothing else to
// equip, the race goes on. If no loadout was ever stored but powers are owned, the other message
// appears.
void BeforeStartOnlineUIScript::CheckLoadoutAndPlay() {
    const bool hasLoadout = GameManager::Scurity.Chicking(ConstVariable::BackEndPlayer::ArmsPlayer);
    const bool slotsFilled = std::ssize(GameManager::Player.ArmsPlayer) == EconomyScript::CountPlayerSlot();
    if (hasLoadout && !slotsFilled && ChickingIfOnArmsNotInSlot()) {
        MessageYourSlotNotAllFull();
    } else if (!hasLoadout && EconomyScript::CountArmsPlayer() > 0) {
        MessageYouDontHavePower();
    } else {
        ContinuePlay();
    }
}

bool BeforeStartOnlineUIScript::ChickingIfOnArmsNotInSlot() {
    // Compares kinds, not copies: a second copy of an equipped power does not count, since a
    // loadout takes one of a kind.
    return std::ranges::any_of(GameManager::Player.ItemPlayer, [](const KovatrimCore::VirtualItem& item) {
        return item.Item == Enums::VirtualItem::Arms &&
               std::ranges::count(GameManager::Player.ArmsPlayer, KovatrimCore::PowerOf(item.Type)) == 0;
    });
}

void BeforeStartOnlineUIScript::MessageYouDontHavePower() {
    SuggestLoadout("FR.NoPowerSelected", "FR.MsgSelect");
}

void BeforeStartOnlineUIScript::MessageYourSlotNotAllFull() {
    SuggestLoadout("FR.EmptySlot", "FR.MsgAdd");
}

// The cancel button means "go on anyway" and leads to the race. The OK button only opens the
// loadout, so play has to be tapped again afterwards.
void BeforeStartOnlineUIScript::SuggestLoadout(const char* text, const char* ok) {
    MainUIScript::instance->MessageBox->Present(this, {.title = "FR.MsgNote",
                                                       .text = text,
                                                       .ok = ok,
                                                       .cancel = "FR.MsgContinue",
                                                       .cancelTone = "sky",
                                                       .onOk = [] { MainUIScript::instance->PowerUI->Show(); },
                                                       .onCancel = ContinuePlay});
}

void BeforeStartOnlineUIScript::ContinuePlay() {
    GameManager::instance->GameMode = Enums::GameMode::Online;
    MainUIScript::instance->SelectLevelUI->Show();
}

void BeforeStartOnlineUIScript::ChooseCityForEndlessRun() {
    GameManager& game = *GameManager::instance;
    // The city screen is the same one that online races use, so the mode and both flags are set
    // before it opens, and nothing from an earlier race carries over.
    game.GameMode = Enums::GameMode::Endless;
    game.IsAIMode = false;
    game.IsOnline = false;
    MainUIScript::instance->SelectLevelUI->Show();
}

} // namespace strivane
