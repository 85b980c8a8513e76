/*
 * Drives the race HUD by raising its buttons' click events and reads back the texts, sliders,
 * pictures and panels. The power list is checked by the names of its buttons, which differ from
 * the names of the powers: Trap is btnTrip, Turbo is btnSpeed and Drone is btnFireSky. Other tests
 * cover the countdown, the opponent's emoji, the sound level and what stays usable once the race
 * is over. Changes made directly to the race state are followed by a step, so that the HUD can
 * take them in.
 */
#include "backend/league_client.h"
#include "core/panels/message_ui.h"
#include "game_support/race_fixture.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "race/finish/finish_line.h"
#include "race/hud/race_hud.h"
#include "race/hud/race_screens.h"

#include <gmock/gmock.h>

namespace strivane::test {
namespace {

using Enums::PunchType;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Hud : public RaceFixture {
protected:
    static InGameOnlineUIScript& Shown() { return *InGameOnlineUIScript::Instance; }

    static std::vector<std::string> ListedPowers() {
        std::vector<std::string> names;
        // The list is reached through the parent of one of its buttons, and a closed list is
        // expected to give no names.
        for (const ui::Button* button : Shown().btnSpeed->GetObject().Parent()->GetAll<ui::Button>()) {
            names.push_back(button->GetObject().Name());
        }
        return names;
    }
};

TEST_F(Hud, TheGapIsCutThenQuarteredWithHalvesToEven) {
    StartOnEmptyRoad();
    // Halting the race keeps both runners where they are put, so the gap is exact.
    Race().IsRacing = false;
    Put(Local(), 1, -Road().MissionLength / 2);
    // The sign and the fraction go first, then the rest is divided by four: 7.9 becomes 7, then
    // 1.75, shown as 2. The halves go to the even side: 2 gives 0.5 and shows 0, 6 gives 1.5 and
    // shows 2, 10 gives 2.5 and shows 2.
    const std::pair<float, const char*> cases[] = {{-7.9f, "2 M"}, {2.9f, "0 M"}, {6.1f, "2 M"}, {10.9f, "2 M"}};
    for (const auto& [gap, shown] : cases) {
        Put(Rival(), 0, Where(Local()).z - gap);
        Step();
        EXPECT_EQ(Shown().TopParMissionLenght->GetText(), shown) << gap;
    }
    EXPECT_NEAR(Shown().player1->Value(), 0.5, 0.001);
    EXPECT_GT(Shown().player2->Value(), 0.51);
}

TEST_F(Hud, TheListOffersTheFirstThreePowersAndClosesWhenOneIsFired) {
    Me().ArmsPlayer = {PunchType::Shield, PunchType::Trap, PunchType::Turbo, PunchType::Drone};
    StartOnEmptyRoad();
    Shown().btnPower->clicked.Raise();
    EXPECT_THAT(ListedPowers(), UnorderedElementsAre("btnShield", "btnTrip", "btnSpeed"));

    Shown().btnShield->clicked.Raise();
    EXPECT_TRUE(Local().IsShielded());
    EXPECT_THAT(ListedPowers(), IsEmpty());
    Shown().btnPower->clicked.Raise();
    // The spent shield has left the player's powers, so the fourth one moves up into the list.
    EXPECT_THAT(ListedPowers(), UnorderedElementsAre("btnTrip", "btnSpeed", "btnFireSky"));
}

TEST_F(Hud, ADailyChallengeOffersItsOwnPowers) {
    Me().ArmsPlayer = {PunchType::Shield};
    // The player's own shield must not appear. The repeated speed shows one button, and the
    // unknown name takes up no place, since the entry after it is still offered.
    Data().CurrentDailyLevel()->Arms_Player = {
        {.Name = "speed"}, {.Name = "speed"}, {.Name = "wings"}, {.Name = "dron"}};
    StartOnEmptyRoad({.mode = Enums::GameMode::DailyEvent});
    Shown().btnPower->clicked.Raise();
    EXPECT_THAT(ListedPowers(), UnorderedElementsAre("btnSpeed", "btnFireSky"));
}

TEST_F(Hud, OnlyTheBotsCountdownStartsTheRaceByItself) {
    Enter({});
    Step();
    // This countdown runs its 4 seconds but leaves the race waiting, whereas Animation123 below
    // starts it at the end and hides the in-game panel until then.
    Shown().startOtherPlayer();
    EXPECT_NEAR(SecondsWhile([] { return ManagersUI::Instance->StartCount3D->IsActive(); }), 4, 0.05);
    EXPECT_FALSE(Race().IsRacing);

    Shown().Animation123();
    EXPECT_FALSE(Shown().IngamePanel->IsActive());
    EXPECT_NEAR(SecondsWhile([] { return !Race().IsRacing; }), 4, 0.05);
    EXPECT_TRUE(Shown().IngamePanel->IsActive());
}

TEST_F(Hud, AnOpponentsEmojiShowsForASecond) {
    StartOnEmptyRoad();
    // Valid numbers run from 0 to one less than the count, so the first emoji is ignored and just
    // the second appears.
    Race().OpponentEmoji.Raise(Race().EmojiCount);
    Race().OpponentEmoji.Raise(Race().EmojiCount - 1);
    const auto& shown = Shown().impjiCreatedPositionOpponent->Children();
    EXPECT_EQ(shown.size(), 1);
    EXPECT_NEAR(SecondsWhile([&] { return !shown.empty(); }), 1, 0.05);
}

TEST_F(Hud, TheSoundButtonStoresALevelBeforeItMutes) {
    StartOnEmptyRoad();
    // The first press finds nothing stored and writes the audible 10, the second mutes with -80
    // and the third goes back. The fallback of 0 matches none of these, so a level that was not
    // stored fails.
    for (const float level : {10.0f, -80.0f, 10.0f}) {
        Shown().btnMuteSound->clicked.Raise();
        EXPECT_EQ(Preferences::Get().GetFloat("EffectSound", 0), level);
        EXPECT_EQ(Shown().SoundImage->picture, level < 0 ? Shown().SoundMute : Shown().SoundIcon);
    }
}

TEST_F(Hud, TheQuestionWhetherToLeaveGoesWhenTheRaceEnds) {
    StartOnEmptyRoad();
    Shown().btnExit->clicked.Raise();
    Step();
    ASSERT_TRUE(Game().Message->IsShown());
    // The race ends while the question is still open, and one step later it must be gone without
    // an answer.
    FinishLineScript::Instance->WinByDefault();
    Step();
    EXPECT_FALSE(Game().Message->IsShown());
}

TEST_F(Hud, OnceTheRunnerHasCrossedNothingIsLeftToPlayAndNoExitGivesUp) {
    // Nothing listens there; the test looks at which order was sent.
    Data().SettingGame.URLLeague = "http://127.0.0.1:1/League.aspx";
    StartOnEmptyRoad({.mode = Enums::GameMode::Online});
    // The power list and the question are opened before the crossing, so that the test also covers
    // controls already on screen, btnSpeed among them.
    Shown().btnPower->clicked.Raise();
    Shown().btnExit->clicked.Raise();
    Step();
    ASSERT_TRUE(Game().Message->IsShown());

    // The runner crosses, and the ruling is still to come.
    Race().IsGameEnded = true;
    Step();
    for (const Handle<ui::Button>& control :
         {Shown().btnPower, Shown().btnEmoj, Shown().btnShowPauseMenus, Shown().btnExit, Shown().btnSpeed}) {
        EXPECT_FALSE(control->GetObject().IsActive()) << control->GetObject().Name();
    }
    // A yes that came in the frame of the crossing: the ruling may yet give the race to the player.
    Game().Message->OkClicked.Raise();
    EXPECT_NE(KovatrimAPILeaderBored::instance->LeagueOrder, Enums::LeagueOrder::UpdateLose);
}

} // namespace
} // namespace strivane::test
