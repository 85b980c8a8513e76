/*
 * Spawns decorations from their content, steps game time by set amounts and reads position, scale,
 * rotation, visibility and colour back by object path. The readers on the fixture dereference what
 * Find returns, so a path has to name an existing object. Expected values depend on the total
 * seconds stepped before a check, so changing one step shifts the checks after it.
 */
#include "game_support/game_fixture.h"
#include "menus/decorations/entrances.h"
#include "platform/ui/image.h"

namespace strivane::test {
namespace {

class Decorations : public GameFixture {
protected:
    static float X(const Object& parent, std::string_view path) { return parent.Find(path)->LocalPosition().x; }
    static float Size(const Object& parent, std::string_view path) { return parent.Find(path)->LocalScale().x; }
    static bool Shown(const Object& parent, std::string_view path) { return parent.Find(path)->IsActive(); }
};

// Active time adds up to 0.25 + 3 + 0.5 = 3.75 s. The hidden second must not count, so the gleam
// resumes from exactly where it stopped.
TEST_F(Decorations, AShineWaitsWhileHiddenAndSweepsAgainAfterItsRest) {
    Object& shine = Spawn("{include: Decorations/Shine, AnimationShine: {DurationScale: 0.5}}");
    StepSeconds(0.25);
    const float midway = X(shine, "Gleam");
    EXPECT_GT(midway, 0);

    shine.SetActive(false);
    StepSeconds(1);
    EXPECT_EQ(X(shine, "Gleam"), midway);
    shine.SetActive(true);
    StepSeconds(3);
    EXPECT_EQ(X(shine, "Gleam"), X(shine, "From"));
    StepSeconds(0.5);
    EXPECT_NEAR(X(shine, "Gleam"), midway, 15);
}

TEST_F(Decorations, SmokePuffsOnceAndThenCountTimesMore) {
    for (const int count : {0, 2}) {
        const Object& smoke =
            Spawn("{AnimationFireAndSmoke: {Smoke: Puff, SmokeImage: Puff, Count: " + std::to_string(count) +
                  "}, children: [{name: Puff, Image: {}}]}");
        int puffs = 0;
        const Colour& colour = smoke.Find("Puff")->Require<ui::Image>().colour;
        // One pass is one puff: alpha leaves zero and returns to it. The loop ends once a wait
        // gives up, and the bound of 10 stops smoke that never ends.
        while (StepUntil([&] { return colour.a > 0; }, 2) && StepUntil([&] { return colour.a == 0; }, 2)) {
            ASSERT_LT(++puffs, 10);
        }
        EXPECT_EQ(puffs, count + 1);
    }
}

TEST_F(Decorations, AStarTurnsOnlyInItsFirstTwinkleAndAWaveStartsAfresh) {
    const Object& star = Spawn("include: Decorations/Twinkle");
    const Object& wave = Spawn("{include: Decorations/Wave, with: {seconds: 4}}");
    StepSeconds(2);
    const float turn = star.Find("Star")->LocalRotation().z;
    EXPECT_NEAR(turn, 0.801, 0.001); // The sine of half the turn.
    EXPECT_EQ(Size(star, "Star"), 0);
    EXPECT_GT(X(wave, "Ripple"), 7);

    // At 4.25 s the wave is a quarter second into its second run of 4 s, while the star has grown
    // again without turning further.
    StepSeconds(2.25);
    EXPECT_GT(Size(star, "Star"), 0.5);
    EXPECT_NEAR(star.Find("Star")->LocalRotation().z, turn, 0.001);
    EXPECT_LT(X(wave, "Ripple"), 3);
    EXPECT_GT(wave.Find("Ripple")->Require<ui::Image>().colour.a, 0.9);
}

TEST_F(Decorations, ARepairBeginsAnewAtEachShowingAndEndsByHidingItself) {
    Object& repair = Spawn("include: Decorations/Repair");
    StepSeconds(4.5);
    EXPECT_TRUE(Shown(repair, "Whole"));
    EXPECT_EQ(X(repair, "Work/Hammer"), X(repair, "Work/Nail4"));

    repair.SetActive(false);
    repair.SetActive(true);
    StepSeconds(1.5);
    EXPECT_TRUE(Shown(repair, "Broken") && Shown(repair, "Work"));
    EXPECT_FALSE(Shown(repair, "Whole") || Shown(repair, "Work/Shards"));
    EXPECT_EQ(X(repair, "Work/Hammer"), X(repair, "Work/Nail1"));
    StepSeconds(3.6);
    EXPECT_TRUE(Shown(repair, "Whole"));
    EXPECT_FALSE(Shown(repair, "Work"));
}

TEST_F(Decorations, ASubmarineTakesTheAirplanesTurnAndCrossesAtAnEvenPace) {
    const Object& scene = Spawn(R"(
        MoveAirplaneAndSubMarine:
          {Airplane: Plane, SubMarine: Sub, StartPosAirplane: A, EndPosAirplane: B, StartPosSub: B, EndPosSub: A}
        children: [{name: Plane}, {name: Sub}, {name: A}, {name: B, position: [100, 0]}])");
    scene.Require<MoveAirplaneAndSubMarine>().OnStart(true);
    StepSeconds(1);
    scene.Require<MoveAirplaneAndSubMarine>().OnStart(false);
    // The second OnStart drops the plane. Half a second takes the sub from 100 to 75, a quarter of
    // the way, so a crossing lasts 2 s.
    StepSeconds(0.5);
    EXPECT_FALSE(Shown(scene, "Plane"));
    EXPECT_NEAR(X(scene, "Sub"), 75, 1);
}

} // namespace
} // namespace strivane::test
