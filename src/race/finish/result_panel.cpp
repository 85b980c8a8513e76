/*
 * Shows how a race ended and what it earned. `ShowResult` fills in the players, works out the
 * earnings and then draws the lines from them, in that order, because each later step reads what
 * an earlier one left. Online amounts are only displayed here, since the finish screen has already
 * paid them, while a daily event's experience is granted here. `IncreaseP` also carries the state
 * of the video offer: it must still hold the points of a loss for the reward to count.
 */
#include "race/finish/result_panel.h"

#include "backend/ads_manager.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "core/panels/panel_stack.h"
#include "core/widgets/taps.h"
#include "economy/economy_script.h"
#include "online/match_room.h"
#include "platform/base/random.h"
#include "platform/text/markup.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "race/finish/finish_screen.h"
#include "race/hud/race_screens.h"
#include "tutorials/overlay_tutorial.h"

namespace strivane {
namespace {

using Enums::GameMode;

// Display values only; the finish screen sends the league an order and no number.
constexpr int kPointsForAWin = 2;
constexpr int kPointsForALoss = -1;
/// One loss in this many brings the offer.
constexpr int kOfferOdds = 2;

// The plus sign follows the number: 2 gives "2+", 0 gives "0+" and -1 stays "-1".
std::string Gain(int amount) {
    return std::to_string(amount) + (amount < 0 ? "" : "+");
}

void ShowLine(Object& line, ui::Text& value, int amount, bool shown) {
    line.SetActive(shown);
    value.SetText(Gain(amount));
}

int WinningPoints() {
    // The triple boost hides the double one, as in `WinningOrder`: a win shows 6, 4 or 2 points.
    return kPointsForAWin * (FinishGameUIScript::ChickingTrable() ? 3 : FinishGameUIScript::ChickingDouble() ? 2 : 1);
}

void GoHome() {
    if (GameManager::instance->GameMode == GameMode::Online) {
        ManagerUIs::BackFromInGame = true;
    }
    ManagersUI::LeaveRace();
}

} // namespace

void ResultUIScript::OnCreated() {
    OnTap(HomeBtn, this, GoHome);
    OnTap(ExtraPButton, this, [this] { WatchVideo(); });
}

void ResultUIScript::ShowResult(bool DidWin) {
    GetObject().SetActive(true);
    ShowPlayers(DidWin);
    CountEarnings(DidWin);
    ShowLines();
    if (AdsManager::instance) {
        AdsManager::instance->ShowInterstitial();
    }
    // Comes after `ShowLines`, because the losing tutorial starts only if the offer button is
    // showing.
    StartTutorial(DidWin);
}

void ResultUIScript::ShowPlayers(bool won) const {
    const GameManager& game = *GameManager::instance;
    NamePlayerText->SetText(LiteralText(GameManager::Player.NamePlayer));
    PlayerImage->picture = ManagersUI::PictureOf(GameManager::Player);
    // A computer opponent's name comes from the loaded data, but a friend race takes the synced
    // name even in AI mode. With neither source the text stays as it was.
    if (game.IsAIMode && game.GameMode != GameMode::Friend) {
        OpponentText->SetText(LiteralText(DataInitialize::Get().Opponent.NamePlayer));
    } else if (SyncSceneScript::SyncSceneObject) {
        OpponentText->SetText(LiteralText(SyncSceneScript::SyncSceneObject->OpponentName));
    }
    OpponentImage->picture = ManagersUI::OpponentPicture();

    // The two marks change places with the result: after a win the winner's mark goes to the
    // player and the loser's to the opponent, after a loss the other way round.
    BackGrand->picture = won ? WinnerSpriteBackGround : LoserSpriteBackGround;
    (won ? WinnerBGSprite : LoseBGSprite)->SetParent(SpriteStatusPlayer.Get(), Keep::LocalPlacement);
    (won ? LoseBGSprite : WinnerBGSprite)->SetParent(SpriteStatusOpponent.Get(), Keep::LocalPlacement);
}

void ResultUIScript::CountEarnings(bool won) {
    // Other modes, and a lost daily event, leave the amounts untouched, so by default their lines
    // stay hidden.
    const GameManager& game = *GameManager::instance;
    if (game.GameMode == GameMode::Online) {
        IncreaseXp = won ? FinishGameUIScript::OnlineXP() : 0;
        IncreaseG = won ? FinishGameUIScript::OnlineGold() : 0;
        IncreaseP = won ? WinningPoints() : kPointsForALoss;
    } else if (game.GameMode == GameMode::DailyEvent && won && game.Level) {
        IncreaseXp = game.Level->XP;
        EconomyScript::instance->GiveXPPoint(IncreaseXp);
    }
}

void ResultUIScript::ShowLines() {
    ShowLine(*Xp, *XpText, IncreaseXp, IncreaseXp > 0);
    // Tested against zero, not for a gain, so that the -1 of a loss is shown too.
    ShowLine(*P, *PText, IncreaseP, IncreaseP != 0);
    ShowLine(*Gold, *GoldText, IncreaseG, IncreaseG > 0);
    RoomForScores->SetActive(Xp->IsActive() || P->IsActive() || Gold->IsActive());
    ExtraText->SetText("+1");
    // The draw is made only after a league loss; otherwise `getrandom` keeps its old value.
    ExtraPButton->GetObject().SetActive(IncreaseP == kPointsForALoss && DrawOffer());
}

bool ResultUIScript::DrawOffer() {
    if (GameManager::instance->IsInGameUITutorial) {
        return true;
    }
    // The upper bound is exclusive, so the draw is 1 or 2 and half of the losses bring the offer.
    getrandom = Random::Range(1, kOfferOdds + 1);
    return getrandom == 1;
}

void ResultUIScript::StartTutorial(bool won) const {
    const Handle<UITutorialManager> overlay = ManagersUI::Instance->UiTutorialManager;
    if (!overlay || !GameManager::instance->IsInGameUITutorial) {
        return;
    }
    if (won && overlay->IsWin) {
        overlay->StartWinTutorial();
    } else if (!won && overlay->IsLose && ExtraPButton->GetObject().IsActive()) {
        overlay->StartLoseTutorial();
    }
}

void ResultUIScript::WatchVideo() {
    // Hidden before the ad is asked for, so a second tap cannot ask again. It stays hidden even if
    // no ad is shown.
    ExtraPButton->GetObject().SetActive(false);
    if (AdsManager::instance) {
        AdsManager::instance->ShowRewardedAd(this, [this] { RewardBasedVideo_OnAdRewarded(); });
    }
}

void ResultUIScript::RewardBasedVideo_OnAdRewarded() {
    // Setting `IncreaseP` to 0 below makes a repeated callback stop here, so the league gets the
    // order once.
    if (IncreaseP != kPointsForALoss) {
        return;
    }
    IncreaseP = 0;
    PText->SetText(Gain(IncreaseP));
    FinishGameUIScript::GivePointLeagueOnLose();
}

} // namespace strivane
