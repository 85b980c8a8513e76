/*
 * Puts single obstacles and zones in front of runners on an empty road and checks the hit, its
 * length, the push and what the obstacle does afterwards. Forward is negative z, so distances run
 * are taken as the earlier z minus the later one. Most tests wait for a hit with StepUntil, time
 * it with SecondsWhile and clear the obstacle before the next case. The last two use an endless
 * race, where patterns and generated traps are recycled.
 */
#include "game_support/race_fixture.h"
#include "race/hazards/destroy_barrier.h"
#include "race/hazards/trap_generator.h"

namespace strivane::test {
namespace {

using Hazards = RaceFixture;

// Looks at the player's own runner only. As a plain function it can be handed straight to
// StepUntil and SecondsWhile.
bool IsHit() {
    return GameManager::instance->PlayerGO->Require<PlayerControl>().IsHitting;
}

TEST_F(Hazards, EachKindHitsForItsTimeAndSetsTheRunnerBackOrOn) {
    const struct {
        const char* obstacle;
        double seconds;
        /// Forward, during the hit.
        float distance;
    } cases[] = {
        {"Fence", 0.7, 0},     {"Hurdle", 0.7, -1.2f}, {"Spill", 1.3, 1.3f},
        {"Crates", 1.7, 1.7f}, {"Car", 1.52, -1.5f},   {"Wagon", 1.4, -1.4f},
    };
    StartOnEmptyRoad();
    for (const auto& [name, seconds, distance] : cases) {
        SCOPED_TRACE(name);
        Object& obstacle = PutAhead(name, Local(), 3);
        ASSERT_TRUE(StepUntil(IsHit, 1));
        const float z = Where(Local()).z;
        EXPECT_NEAR(SecondsWhile(IsHit), seconds, 0.06);
        // A hit at z -40 that ends at -38.8 gives -1.2, a push back; a positive distance means the
        // runner slid on.
        EXPECT_NEAR(z - Where(Local()).z, distance, 0.3);
        obstacle.SetActive(false);
        // Lets the runner recover before the next obstacle is put ahead of it.
        StepSeconds(1.5);
    }
}

TEST_F(Hazards, TheRightMoveGetsPastUnharmed) {
    const std::pair<const char*, void (PlayerControl::*)()> cases[] = {
        {"Hurdle", &PlayerControl::Jump}, {"Crates", &PlayerControl::Jump},    {"Spill", &PlayerControl::Jump},
        {"Gate", &PlayerControl::Slide},  {"Hoarding", &PlayerControl::Slide},
    };
    StartOnEmptyRoad();
    for (const auto& [name, move] : cases) {
        const Object& obstacle = PutAhead(name, Local(), 2);
        (Local().*move)();
        EXPECT_FALSE(StepUntil(IsHit, 1.5)) << name;
        if (const auto* barrier = obstacle.Get<DestroyBarrier>()) {
            // Sliding through knocks the barrier down without a hit, whereas jumping over leaves
            // it standing. Obstacles without a DestroyBarrier are skipped.
            EXPECT_EQ(barrier->IsDestroied, move == &PlayerControl::Slide) << name;
        }
    }
}

TEST_F(Hazards, AnObstacleThatIsNotCountedHitsEachRunnerOnceThoughItStaysOnIt) {
    // The other runner comes along the same lane well after the first has gone by.
    const struct {
        const char* obstacle;
        int firstHits;
        int secondHits;
    } cases[] = {{"Spill", 1, 1}, {"Crates", 1, 0}, {"Fence", 1, 0}};
    StartOnEmptyRoad();
    for (const auto& [name, firstHits, secondHits] : cases) {
        SCOPED_TRACE(name);
        // The rival starts 25 behind, 27 from the obstacle, which takes about 4.2 seconds at the
        // usual speed of 6.5 and so fits into the 8 seconds.
        Put(Rival(), 1, Where(Local()).z + 25);
        Object& obstacle = PutAhead(name, Local(), 2);
        int hits[2] = {0, 0};
        bool wasHit[2] = {false, false};
        for (const double end = Clock::Now(TimeBase::Real) + 8; Clock::Now(TimeBase::Real) < end;) {
            Step();
            for (int i = 0; i < 2; ++i) {
                const bool isHit = (i == 0 ? Local() : Rival()).IsHitting;
                // Counts the start of a hit and not each step of it: a flag that reads no, yes,
                // yes, no is one hit.
                hits[i] += static_cast<int>(isHit && !wasHit[i]);
                wasHit[i] = isHit;
            }
        }
        // Without this, no hits on the rival could simply mean that it never got there.
        ASSERT_LT(Where(Rival()).z, obstacle.Position().z - 5);
        EXPECT_EQ(hits[0], firstHits);
        EXPECT_EQ(hits[1], secondHits);
        obstacle.SetActive(false);
        Put(Local(), 1, Where(Local()).z);
    }
}

TEST_F(Hazards, AWallLetsARunnerThroughAtItsSecondHit) {
    StartOnEmptyRoad();
    const Object& wall = PutAhead("Pillar", Local(), 3);
    for (const bool isSecond : {false, true}) {
        ASSERT_TRUE(StepUntil(IsHit, 1));
        EXPECT_EQ(Local().IsProtected, isSecond);
        // Waits out the current hit; otherwise the next round would take the same hit for the
        // second one.
        SecondsWhile(IsHit);
    }
    EXPECT_NEAR(SecondsWhile([] { return Local().IsShielded(); }), 2.3, 0.05);
    EXPECT_LT(Where(Local()).z, wall.Position().z - 5);
}

TEST_F(Hazards, ZonesSetTheSpeedWhileARunnerIsOnThemButDustSparesAShieldedOne) {
    StartOnEmptyRoad();
    // Boost doubles the usual 6.5 and dust halves it. Three seconds later the zone is behind the
    // runner and the speed must be back.
    for (const auto& [zone, speed] : {std::pair{"Boost", 13.0}, {"Dust", 3.25}}) {
        PutAhead(zone, Local(), 0.5f);
        StepSeconds(0.6);
        EXPECT_NEAR(Local().PlayerSpeed, speed, 0.05);
        StepSeconds(3);
        EXPECT_NEAR(Local().PlayerSpeed, 6.5, 0.05);
    }
    PutAhead("Dust", Local(), 0.5f);
    Local().AddShield(true);
    StepSeconds(0.6);
    EXPECT_NEAR(Local().PlayerSpeed, 6.5, 0.05);
}

TEST_F(Hazards, ABarrierScattersAndIsWholeAndHarmfulWhenItsPatternComesRoundAgain) {
    StartRace({.mode = Enums::GameMode::Endless});
    const Object& crates = Road().FindBarrier(0, 0)->GetObject();
    const Object& crate = *crates.Children().back();
    // Kept as a local position, because the pattern itself moves 800 on with each lap and world
    // positions would differ.
    const Vec3 stacked = crate.LocalPosition();
    // The second lap starts from the recycled pattern: the hit there proves that the restored
    // barrier does harm again.
    for (const float lap : {0.0f, -800.0f}) {
        Put(Local(), 1, lap - 25);
        ASSERT_TRUE(StepUntil(IsHit));
        EXPECT_NEAR(Where(Local()).z, crates.Position().z, 0.5);
        StepSeconds(3);
        EXPECT_GT(glm::distance(crate.LocalPosition(), stacked), 1);
        EXPECT_LT(crate.LocalPosition().y, 1);

        // With the race halted the runner stands still at each spot while the road catches up. On
        // the first lap that is -200 and then -622, after which the first pattern has moved from 0
        // to -800.
        for (const float z : {lap - 200, lap - 622}) {
            Put(Local(), 1, z);
            Race().IsRacing = false;
            StepSeconds(3.2);
        }
        Race().IsRacing = true;
        EXPECT_EQ(Road().Patterns[0]->Position().z, lap - 800);
        EXPECT_EQ(crate.LocalPosition(), stacked);
    }
}

TEST_F(Hazards, TheGeneratorKeepsTheNewestThirtyInAnEndlessRun) {
    StartRace({.mode = Enums::GameMode::Endless});
    Object& root = Spawn("TrapGenerator: {trap: [Obstacles/Gate], TrapLeanXPosition: [-2, 0, 2], TrapRoot: .}");
    for (int i = 0; i < 32; ++i) {
        TrapGenerator::Instance->GenerateTrap(2, -100.0f - i);
    }
    Step();
    ASSERT_EQ(root.Children().size(), 30);
    // Traps were made at -100 down to -131. The two oldest are gone, so the first one left is at
    // -102.
    EXPECT_EQ(root.Children().front()->Position(), Vec3(2, 0, -102));
}

} // namespace
} // namespace strivane::test
