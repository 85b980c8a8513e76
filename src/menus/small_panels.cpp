/*
 * Runs several small menu panels: follow buttons that pay gold, the request for a rating, the
 * choice of city and the ticket button. FollowUI describes its pages in one table, so that
 * enabling a button and paying for it use the same addresses and keys. The choice of city is
 * written to GameManager and, in some modes, starts the run.
 */
#include "menus/small_panels.h"

#include "backend/api_server.h"
#include "core/const_variable.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/widgets/taps.h"
#include "economy/economy_script.h"
#include "platform/scene/world.h"
#include "platform/storage/browser.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "wire/numbers.h"

namespace strivane {

std::array<FollowUI::Page, 5> FollowUI::Pages() const {
    namespace keys = ConstVariable::SocialMedia;
    const DataInitialize::SettingServer& settings = DataInitialize::Get().SettingGame;
    return {{{FacebookURL, FacePriceTxt, settings.FollowFaceBookButton, keys::FaceBookButton},
             {InstagramURL, InstagramPriceTxt, settings.FollowInstagramButton, keys::InstagramButton},
             {TwitterURL, TwitterPriceTxt, settings.FollowTwitterButton, keys::TwitterButton},
             {YoutubURL, YoutubePriceTxt, settings.FollowYouTubButtton, keys::YouTubeButton},
             {DiscordURL, DiscordTxt, settings.FollowDiscord, keys::DiscordButton}}};
}

void FollowUI::initializeButtons() {
    for (const Page& page : Pages()) {
        // An address of "0" counts as none, just like an empty one, and a page whose key is
        // already marked stays off.
        page.button->interactable =
            !page.address.empty() && page.address != "0" && !GameManager::Scurity.Chicking(page.paidKey);
    }
}

void FollowUI::OnStart() {
    // A value that is no number becomes 0, which is then both the price shown and the gold given.
    const int amount = ParseInt(DataInitialize::Get().SettingGame.FollowButtonValue).value_or(0);
    for (const Page& page : Pages()) {
        page.price->SetText(std::to_string(amount));
        // The page is copied into the handler, because the array from Pages lives only as long as
        // the loop. The key is marked and the button switched off before the gold is given, so
        // that another tap does not pay again.
        OnTap(page.button, this, [page, amount] {
            GameManager::Scurity.EnableChicking(page.paidKey);
            page.button->interactable = false;
            EconomyScript::instance->GiveGold(amount, true);
            Browser::Open(page.address);
        });
    }
}

void RateusUI::OnStart() {
    RateUsBtn->clicked.Add(this, [this] { OpenLinkOnStore(); });
    HideOnTap(LaterBtn);
}

void RateusUI::OpenLinkOnStore() {
    // Records the tap, not a rating: it is set whatever the player then does in the store.
    GameManager::Scurity.EnableChicking(ConstVariable::FilesSetting::RateUs);
    Browser::Open(DataInitialize::Get().SettingGame.VoteButton);
    Hide();
}

void SelectLevelUI::OnEnabled() {
    IstanbulButton->GetObject().SetActive(KovatrimAPIServer::HasIstanbul());
}

void SelectLevelUI::OnStart() {
    IstanbulButton->clicked.Add(this, [] { Choose(Enums::Scean::Istanbul, kIstanbulLaneDistance); });
    BaseButton->clicked.Add(this, [] { Choose(Enums::Scean::Basic, kSubwayLaneDistance); });
    CloseButton->clicked.Add(this, [this] { Hide(); });
}

// City and lane distance are stored together, because each city comes with its own distance. Only
// Online and Endless go on to load a run; in another mode the choice is just kept.
void SelectLevelUI::Choose(Enums::Scean city, float laneDistance) {
    GameManager& game = *GameManager::instance;
    game.inGameScene = city;
    game.LineDistance = laneDistance;
    if (game.GameMode == Enums::GameMode::Online) {
        SoundManager::Get().StartVersusMusic();
        World::LoadScene(ConstVariable::Scenes::SyncScean);
    } else if (game.GameMode == Enums::GameMode::Endless) {
        SoundManager::Get().StartVersusMusic();
        KovatrimAPIServer::LoadChosenCity();
    }
}

void GiftUIScript::OnStart() {
    TicketButton->clicked.Add(this, GetTicket);
}

} // namespace strivane
