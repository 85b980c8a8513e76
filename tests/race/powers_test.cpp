/*
 * Plays races in the engine and checks what the powers do to both runners, to the wallet and to
 * the stock of a daily level. The weapon tests begin with StartChase, which starts a new race with
 * the rival ten behind, then fire from the local runner and step until a flag such as IsHitting
 * changes. Runners head towards smaller z, so adding to z means behind and subtracting means
 * ahead.
 */
#include "game_support/race_fixture.h"
#include "race/hazards/destroy_barrier.h"
#include "race/powers/drone_script.h"

#include <gmock/gmock.h>

namespace strivane::test {
namespace {

using Enums::PunchType;
using Enums::TypeItem;

class Powers : public RaceFixture {
protected:
    /// The rival follows in the local runner's lane.
    void StartChase() {
        StartOnEmptyRoad();
        Put(Rival(), 1, Where(Local()).z + 10);
    }

    static bool RivalIsHit() { return Rival().IsHitting; }
};

TEST_F(Powers, EachWeaponFellsTheOtherRunnerForItsTime) {
    for (const auto& [power, seconds] :
         {std::pair{PunchType::Drone, 4}, {PunchType::Trap, 3}, {PunchType::Shadow, 1}}) {
        SCOPED_TRACE(NameOf(power));
        StartChase();
        Local().FirePower(power, true);
        ASSERT_TRUE(StepUntil(RivalIsHit, 2));
        // A felled runner must stand still: its z is taken when the hit begins and compared once
        // the hit has run out.
        const float z = Where(Rival()).z;
        EXPECT_NEAR(SecondsWhile(RivalIsHit), seconds, 0.03);
        EXPECT_NEAR(Where(Rival()).z, z, 0.01);
        EXPECT_FALSE(Local().IsHitting);

        // The first shot used up the power for this race. Eight seconds leave far more time than
        // the two in which the first had to land.
        Local().FirePower(power, true);
        EXPECT_FALSE(StepUntil(RivalIsHit, 8)) << "only once in a race";
    }
}

TEST_F(Powers, TheRocketFliesAsFastAtAnyFrameRate) {
    for (const double frame : {1.0 / 30, 1.0 / 60, 1.0 / 144}) {
        SCOPED_TRACE(1 / frame);
        StartChase();
        Local().FirePower(PunchType::Drone, true);
        ASSERT_TRUE(StepUntil([] { return World::Find("Rocket") != nullptr; }, 5));
        const Handle<Object> rocket = *World::Find("Rocket");
        const float speed = rocket->Require<DroneRocket>().RocketSpeed;
        const Vec3 from = rocket->Position();
        // Just one frame is measured, so a rocket that moved by a set amount per frame would fail
        // at two of the three rates.
        engine->Advance(frame);
        ASSERT_TRUE(rocket);
        EXPECT_NEAR(glm::length(rocket->Position() - from) / frame, speed, 0.01 * speed);
        ASSERT_TRUE(StepUntil(RivalIsHit, 1));
    }
}

TEST_F(Powers, AShieldStopsEachWeaponAndInvisibilityTheShadow) {
    StartChase();
    Rival().ShieldDuration = 4;
    Rival().AddShield(false);
    for (const PunchType power : {PunchType::Drone, PunchType::Trap, PunchType::Shadow}) {
        Local().FirePower(power, true);
    }
    // Six seconds outlast the shield's four, so the weapons must be spent on it and not merely
    // wait until it ends.
    EXPECT_FALSE(StepUntil(RivalIsHit, 6));

    StartChase();
    Rival().Invisible(false);
    Local().SendShadow(true);
    EXPECT_FALSE(StepUntil(RivalIsHit, 1));
    EXPECT_EQ(World::Find("Shadow"), nullptr);
    EXPECT_FALSE(Rival().PlayerCanvas->IsActive() || World::Find("InvisiblyBoy"));
    // The wait above took one second and four are left, so invisibility lasts about five in all.
    EXPECT_NEAR(SecondsWhile([] { return Rival().IsInvisible; }), 4, 0.04);
    EXPECT_TRUE(Rival().PlayerCanvas->IsActive());

    Local().Invisible(true);
    EXPECT_TRUE(World::Find("InvisiblyBoy")->IsWithin(Local().GetObject()));
}

TEST_F(Powers, TheShadowIsSpentOnAFence) {
    StartChase();
    // The rival is 10 behind and the fence 8 ahead of it, so the fence stands 2 behind the local
    // runner, between the two.
    const Object& fence = PutAhead("Fence", Rival(), 8);
    Local().SendShadow(true);
    EXPECT_FALSE(StepUntil(RivalIsHit, 3));
    EXPECT_TRUE(fence.Require<DestroyBarrier>().IsDestroied);
}

TEST_F(Powers, TheTurboLastsTwoRealSecondsThroughAJump) {
    StartOnEmptyRoad();
    Local().IncreaseToMoveHighSpeed(true);
    Local().Jump();
    StepSeconds(1);
    EXPECT_NEAR(Local().PlayerSpeed, 11.375, 0.01);
    // One of the two seconds is left. Counted in game time at a quarter of the speed, it would
    // take four real ones.
    Clock::SetScale(0.25f);
    EXPECT_NEAR(SecondsWhile([] { return Local().IsChangingSpeed; }), 1, 0.02);
}

TEST_F(Powers, AnOnlineRaceTakesAFiredPowerFromTheWalletOnce) {
    Wallet().GivePlayerItems(TypeItem::shield, 3, false);
    Me().ArmsPlayer = {PunchType::Shield, PunchType::Turbo};
    StartOnEmptyRoad();
    Local().AddShield(true);
    EXPECT_NEAR(SecondsWhile([] { return Local().IsShielded(); }), 1, 0.02);
    // The shield has left PlayerArms by now, so this call costs nothing: three less one leaves
    // two.
    Local().AddShield(true);
    EXPECT_EQ(EconomyScript::CountArmsPlayer(), 2);
    EXPECT_THAT(Local().PlayerArms, testing::ElementsAre(PunchType::Turbo));
}

TEST_F(Powers, EachAttemptAtADailyChallengeHasAllItsPowers) {
    // This reference edits the level that both attempts start from. Each race must use up a copy,
    // or the second attempt would begin with an empty Arms_Player.
    API::Level& level = *Data().CurrentDailyLevel();
    level.Arms_Player = {{.Name = "Speed"}};
    level.Arms_AI = {{.Name = "trap"}, {.Name = "dron"}};
    for (int attempt = 0; attempt < 2; ++attempt) {
        StartOnEmptyRoad({.mode = Enums::GameMode::DailyEvent});
        EXPECT_EQ(Race().DailyLevel.Arms_Player.size(), 1);
        Local().IncreaseToMoveHighSpeed(true);
        EXPECT_TRUE(Race().DailyLevel.Arms_Player.empty());

        StepSeconds(10);
        EXPECT_EQ(Race().DailyLevel.Arms_AI.size(), 2) << "the bot keeps its trap while it is behind";
        // Five ahead of the local runner, the bot now has a use for one of its two powers.
        Put(Rival(), 0, Where(Local()).z - 5);
        StepSeconds(10);
        EXPECT_EQ(Race().DailyLevel.Arms_AI.size(), 1);
    }
}

} // namespace
} // namespace strivane::test
