/*
 * Covers the game manager's lasting state, its waiting indicator and log switch, the volume table,
 * how a bot opponent is drawn and armed, and countdown texts. Tests change preferences, the store
 * or Data(), and several call RestartGame to see what is read back from storage. The countdown
 * test needs no running game and so uses no fixture.
 */
#include "core/logger.h"
#include "core/registries.h"
#include "core/sound_manager.h"
#include "core/widgets/time_left.h"
#include "game_support/game_fixture.h"
#include "platform/storage/preferences.h"

#include <gmock/gmock.h>

namespace strivane {
namespace {

using Enums::TypeItem;
using Manager = test::GameFixture;
using Bot = test::GameFixture;

TEST_F(Manager, TutorialFlagsStartSetAndOnlyAStoredOneKeepsThemSo) {
    EXPECT_TRUE(Game().IsInGameTutorial && Game().IsUITutorial && Game().IsInGameUITutorial);
    EXPECT_TRUE(Logged("Kovatrim New player data saved IsUITutorial"));

    Game().SavePlayerFlags(Enums::TutorialData::IsInGameTutorial, false);
    // A stored 2 reads back as false, so the flag is not a plain test for nonzero.
    Preferences::Get().SetInt("IsInGameUITutorial", 2);
    RestartGame();
    EXPECT_FALSE(Game().IsInGameTutorial);
    EXPECT_FALSE(Game().IsInGameUITutorial);
    EXPECT_TRUE(Game().IsUITutorial);
}

TEST_F(Manager, ItOutlivesScenesUntilANewerOneReplacesIt) {
    // The handle turns false once its manager is destroyed, which tells survival from replacement.
    const Handle<GameManager> first = GameManager::instance;
    Me().Gold = 5;
    EnterScene("Game");
    EXPECT_EQ(GameManager::CurrentScene, Enums::Scean::Basic);
    EXPECT_TRUE(first);

    EnterScene("Entry", "[{include: Core/GameManager}]");
    Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(GameManager::instance);
    EXPECT_EQ(Me().Gold, 5);
}

TEST_F(Manager, TheFirstTimerToEndHidesTheWaitingIndicator) {
    Game().WaitingPanel(true);
    StepSeconds(5);
    // The first call's timer ends 12 seconds after it started, and this second call at 5 seconds
    // does not extend it: the indicator is still up at 11.9 and gone at 12.1.
    Game().WaitingPanel(true);
    StepSeconds(6.9);
    EXPECT_TRUE(Game().LoadingImage->IsActive());
    StepSeconds(0.2);
    EXPECT_FALSE(Game().LoadingImage->IsActive());
}

TEST_F(Manager, OnlyWarningsPassASwitchedOffLog) {
    Game().IsLoggerEnable = false;
    KovatrimCore::Logger::Log("unseen");
    KovatrimCore::Logger::LogError("unseen");
    KovatrimCore::Logger::LogWarning("seen");
    EXPECT_FALSE(Logged("unseen"));
    EXPECT_TRUE(Logged("Kovatrim seen"));
}

TEST_F(Manager, ThePlayersDailyChallengeIsAlwaysTheStoredOne) {
    GameManager::SetCurrentDailyChallenge(7);
    GameManager::ResetPlayer();
    EXPECT_EQ(Me().CurrentDailyChallenge, 7);
    RestartGame();
    EXPECT_EQ(Me().CurrentDailyChallenge, 7);
    // RestData puts the challenge back to 1, where ResetPlayer above left the 7 alone.
    Data().RestData();
    EXPECT_EQ(Me().CurrentDailyChallenge, 1);
}

TEST_F(Manager, ACountryIsFoundInAnyCaseOrStoodInFor) {
    Me().Contry = "de";
    EXPECT_EQ(Game().ReturnContryPlayer().NameContry, "Germany");
    Me().Contry = "";
    EXPECT_EQ(Game().ReturnContryPlayer().NameContry, "Globle");
}

TEST_F(Manager, AVolumeStepOutsideTheTableIsTheNearestOne) {
    for (const auto& [step, volume] : {std::pair(-1, 0.1f), {4, 0.4f}, {11, 1.0f}}) {
        SoundManager::Get().Volume(step);
        EXPECT_FLOAT_EQ(SoundManager::Get().Coin->volume, volume);
        // Only the volume is clamped; the step is stored as given, so 11 plays at 1.0 and is kept
        // as 11.
        EXPECT_EQ(store.ReadInt("VolumeSound"), step);
    }
}

TEST_F(Bot, InADailyChallengeItHasTheLevelsPowersAndNonePastTheLadder) {
    // The challenge number is a zero-based index and is 1 here without being set, so the second
    // level is used. Its count of 2 becomes two separate items, and the name "none" adds nothing.
    Data().IGD.DailyChallenge.Level = {{}, {.Arms_AI = {{.Name = "dron", .Count = 2}, {.Name = "none", .Count = 1}}}};
    Data().FullInfoRandomAI(true);
    EXPECT_THAT(Data().Opponent.ItemPlayer,
                testing::ElementsAre(*EconomyScript::GetItemById("dron"), *EconomyScript::GetItemById("dron")));

    // With two levels, 2 is one past the end and -1 is before the start; the bot must still get a
    // name.
    for (const int number : {2, -1}) {
        Data().Opponent = {};
        GameManager::SetCurrentDailyChallenge(number);
        Data().FullInfoRandomAI(true);
        EXPECT_TRUE(Data().Opponent.ItemPlayer.empty());
        EXPECT_NE(Data().Opponent.NamePlayer, "");
    }
}

TEST_F(Bot, OnlineItIsArmedFromLevelTwo) {
    // Level 1 gets no powers whatever the setting allows, and a setting that is not a number
    // counts as zero.
    for (const auto& [level, setting, powers] : {std::tuple(1, "3", 0), {2, "3", 3}, {2, "many", 0}}) {
        Data().Opponent = {};
        Me().XPLevel = level;
        Data().SettingGame.MaximumShotArmsCount = setting;
        Data().FullInfoRandomAI(false);
        EXPECT_EQ(Data().Opponent.ItemPlayer.size(), powers);
    }
}

TEST_F(Bot, ItIsAnyoneButTheCyborgAndAlwaysTheStreetKidInTheTutorial) {
    const auto drawMany = [] {
        std::set<TypeItem> drawn;
        // If the four characters are equally likely, a hundred draws practically never miss one,
        // and comparing whole sets also catches a character that should not appear.
        for (int i = 0; i < 100; ++i) {
            drawn.insert(Data().RandomCharacter().Type);
        }
        return drawn;
    };
    EXPECT_EQ(drawMany(), (std::set{TypeItem::boy1, TypeItem::boy3, TypeItem::girl1, TypeItem::girl2}));
    Data().SettingGame.IsTutorial = true;
    EXPECT_EQ(drawMany(), std::set{TypeItem::boy3});
}

TEST(Countdown, DaysCountAsHoursAndNothingIsNegative) {
    using namespace std::chrono_literals;
    // Hours run past 24 and the parts are not padded with zeros.
    EXPECT_EQ(TimeLeft(26h + 5min + 9s).HoursMinutesSeconds(), "26H:5M:9S");
    EXPECT_EQ(TimeLeft(-90s).HoursMinutes(), "0H:0M");
    EXPECT_EQ(TimeLeft(60min).HoursOrMinutes(), "1H");
    EXPECT_EQ(TimeLeft(59min).HoursOrMinutes(), "59M");
}

} // namespace
} // namespace strivane
