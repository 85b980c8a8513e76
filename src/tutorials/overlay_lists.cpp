// What each step of the overlay lifts and says.

#include "economy/starter_gift.h"
#include "localisation/language_manager.h"
#include "menus/header_ui.h"
#include "menus/league/league_screen.h"
#include "menus/main_ui.h"
#include "menus/plain_components.h"
#include "platform/ui/button.h"
#include "race/finish/finish_screen.h"
#include "race/finish/result_panel.h"
#include "tutorials/overlay_tutorial.h"

namespace strivane {
namespace {

using enum UITutorialManager::PosObject;
using enum UITutorialManager::HandDirection;

constexpr float kClaimMessageScale = 0.7f;

// The text is looked up when a list is built, in whatever language is then in use.
std::string Say(std::string_view key) {
    return LanguageManager::Get().GetText(key);
}

} // namespace

void UITutorialManager::SettingTutorialObjects() {
    // The two halves read different screens: the finish panel in a race, the main menu outside it.
    // Each setter tests its own flag, so all of a half can be called in turn.
    if (IsInGame) {
        SetWinTutorialObjects();
        SetLoseTutorialObjects();
    } else {
        SetMainUiTutorialObjects();
        SetPlayUiTutorialObjects();
        SetClaimTutorialObjects();
    }
}

void UITutorialManager::SetMainUiTutorialObjects() {
    // Tested before the menu is touched; an unwanted list stays as it was.
    if (!IsMain) {
        return;
    }
    const MainUIScript& menu = *MainUIScript::instance;
    // Each row gives the object to lift, its message, the message's place, the hand's direction
    // and the hand's offset. What a row leaves out, such as the OK button, keeps its default.
    MainTutorialObjects = {
        {_publicUiScript->LevelContainer, Say("FR.LevelUp"), DownRight, Up, -35},
        {_headerUI->StoreButton->GetObject(), Say("FR.AmountGold"), DownMiddle, Up, -35},
        {_headerUI->ShipsButton->GetObject(), Say("FR.EarnDiamond"), DownLeft, Up, -35},
        {menu.DailyGiftButton->GetObject(), Say("FR.LoginGame"), DownLeft, Right, -180},
        {menu.FollowButton->GetObject(), Say("FR.SocialNetworks"), UpperMiddle, Left, -150},
        {menu.OnlineModeButton->GetObject(), Say("FR.TapToPlay"), UpperLeft, Down, -90},
    };
}

void UITutorialManager::SetPlayUiTutorialObjects() {
    if (!IsPlay) {
        return;
    }
    const auto& league = MainUIScript::instance->BeforeStartOnlineUI->GetObject().Require<BeforeStartOnlineUIScript>();
    // The second row lifts the button's parent rather than the button alone.
    PlayTutorialObjects = {
        {league.PlayNowButton->GetObject(), Say("FR.ChallengeWorld"), DownRight, Left, -320},
        {league.GroupLegaButton->GetObject().Parent(), Say("FR.Rank"), DownLeft, Right, -440},
        {league.EventLegaButton->GetObject(), Say("FR.PracticeMore"), UpperRight, Left, -320},
    };
}

void UITutorialManager::SetClaimTutorialObjects() {
    if (!IsClaim) {
        return;
    }
    ui::Button& claim = *MainUIScript::instance->StartUpUI->Require<StartUpUI>().RewardButton;
    // The step has no OK button, so a press of the claim button itself, handled below, moves it
    // on.
    ClaimTutorialObjects = {{.ImageToFocus = claim.GetObject(),
                             .TheMessage = Say("FR.Startup"),
                             .MessagePos = UpLeftCorner,
                             .HandDirection = Left,
                             .HandOffsetPos = -130,
                             .HasOkButton = false,
                             .ShowBackground = false,
                             .MessageScale = kClaimMessageScale}};
    // The button may be pressed while another list or none is current, and the comparison keeps
    // such a press from advancing the wrong one. It compares addresses, so it holds because the
    // list is a member that is filled in place.
    claim.clicked.Add(this, [this] {
        if (_currentTutorialObject == &ClaimTutorialObjects) {
            NextButtonAction();
        }
    });
}

void UITutorialManager::SetWinTutorialObjects() {
    if (!IsWin) {
        return;
    }
    const ResultUIScript& result = *_finishGameUi->Result;
    // The first two rows lift plain objects of the result panel; the last lifts its extra button,
    // which the lose list uses too.
    WinTutorialObjects = {
        {result.Xp, Say("FR.XpGain"), UpperRight, Up, -35},
        {result.P, Say("FR.LeagueRank"), UpperRight, Up, -35},
        {result.ExtraPButton->GetObject(), Say("FR.WinPoints"), UpperLeft, Left, -85},
    };
}

void UITutorialManager::SetLoseTutorialObjects() {
    // The finish panel is read only when the list is wanted. It is a single step, so the list ends
    // with it.
    if (IsLose) {
        LoseTutorialObjects = {
            {_finishGameUi->Result->ExtraPButton->GetObject(), Say("FR.LevelUp"), DownRight, Up, -35}};
    }
}

} // namespace strivane
