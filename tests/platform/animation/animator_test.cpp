/*
 * Plays small clips and state machines, written as YAML by the fixture, on a figure with two
 * joints, and checks the pose, the events and the state that follow. Parameters set on the
 * Animator choose transitions while stepping moves time on. Joints are posed by drawing alone, so
 * the tests read them through a helper that draws first, while events and states are read without
 * a draw.
 */
#include "platform/animation/animator.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

namespace strivane::test {
namespace {

// Sits on the animated object and joins the event names into one string, so a test checks their
// order and number in a single comparison.
struct EventEar : Component {
    void OnAnimationEvent(std::string_view name) override { heard.append(name); }
    std::string heard;
};

class AnimatorTest : public EngineFixture {
protected:
    AnimatorTest() {
        // Spawn reads components by name, so the type must be registered before a figure that
        // lists EventEar is spawned.
        Register<EventEar>();
        WriteContent("animations/test/walk.yaml", R"(
length: 2
loop: true
joints:
  Left: {position: [[0, 0, 0], [4, 0, 0]], rotation: [10, 20, 0]}
  Right: {like: Left, shift: 0.5, mirror: true}
events: {0: L, 0.5: R})");
        WriteContent("animations/test/figure.yaml", R"(
parameters: {Walking: bool, Pace: float, Style: float, Bow: trigger, Sleep: trigger}
fade: 0
states:
  Idle: {clip: {}}
  Walk: {clip: test/walk, speed: [1, 3], speedBy: Pace}
  Bow:
    pickBy: Style
    clip: [{joints: {Left: {position: [0, -1, 0]}}}, {joints: {Left: {position: [0, -2, 0]}}}]
  Asleep: {clip: {}, final: true}
transitions:
  - {to: Asleep, on: Sleep}
  - {to: Bow, on: Bow, fade: 0.5}
  - {from: Bow, to: Idle, on: ended}
  - {from: Idle, to: Walk, on: [Walking, Pace < 2]}
  - {from: Walk, to: Idle, on: not Walking})");
    }

    Animator& SpawnFigure(const std::string& animation) {
        return Spawn("{EventEar: {}, Animator: {animation: " + animation +
                     "}, children: [{name: Left, position: [0, 5, 0]}, {name: Hip, children: [{name: Right}]}]}")
            .Require<Animator>();
    }

    // Drawing comes first because stepping alone leaves the joints where they were.
    Vec3 Drawn(std::string_view joint) {
        engine->Draw();
        return World::Find(joint)->LocalPosition();
    }
};

TEST_F(AnimatorTest, AClipMovesJointsSmoothlyFromTheirRestPoseOnlyWhenDrawn) {
    SpawnFigure("test/walk");
    StepSeconds(0.25);
    EXPECT_EQ(World::Find("Left")->LocalPosition(), Vec3(0, 5, 0));
    // The loop has its two keys at 0 s and 1 s of a 2 s lap. A quarter of the way to the second
    // key, smoothing gives 3 * 0.0625 - 2 * 0.015625 = 0.15625, and 4 times that is 0.625.
    EXPECT_NEAR(Drawn("Left").x, 0.625, 1e-3);
    EXPECT_EQ(Drawn("Left").y, 5);
    EXPECT_NEAR(Drawn("Right").x, -3.375, 1e-3);
    EXPECT_NEAR(glm::distance(ToEuler(World::Find("Right")->LocalRotation()), Vec3(10, -20, 0)), 0, 1e-3);
    StepSeconds(3.25);
    // 3.5 s have passed in all, which is 1.5 s into the second lap: halfway from 4 back to 0.
    EXPECT_NEAR(Drawn("Left").x, 2, 1e-3) << "on the way back to the first key, in the second lap";
}

TEST_F(AnimatorTest, EventsArriveUndrawnAtTheSpeedThatAFloatSets) {
    Animator& animator = SpawnFigure("test/figure");
    const std::string& heard = animator.GetObject().Require<EventEar>().heard;
    animator.SetBool("Walking", true);
    animator.SetFloat("Pace", 0.5f);
    // A Pace of 0.5 lies midway in the speeds [1, 3], so the clip runs at 2 and covers 4.2 s, a
    // little over two laps. It also satisfies "Pace < 2", which Walk needs besides Walking.
    StepSeconds(2.1);
    EXPECT_EQ(heard, "LRLRL");

    Clock::SetScale(0);
    StepSeconds(1);
    EXPECT_EQ(heard, "LRLRL");
    animator.realTime = true;
    StepSeconds(0.5);
    EXPECT_EQ(heard, "LRLRLR");
}

TEST_F(AnimatorTest, ATriggerFadesToThePickedVariantOnceAndNeverLeavesAFinalState) {
    Animator& animator = SpawnFigure("test/figure");
    // Just below 1, Style must still pick the last of the two variants, the one that lowers Left
    // by 2.
    animator.SetFloat("Style", 0.999f);
    animator.SetTrigger("Bow");
    StepSeconds(0.25);
    // Half of the 0.5 s fade has passed, so half of the -2 is added to the rest height: 5 - 1 = 4.
    EXPECT_NEAR(Drawn("Left").y, 4, 1e-3);
    StepSeconds(0.5);
    EXPECT_EQ(Drawn("Left").y, 3);
    StepSeconds(0.5);
    // The trigger was used up by the first transition; were it still set, Idle would go straight
    // back to Bow.
    EXPECT_EQ(animator.StateName(), "Idle");
    EXPECT_EQ(Drawn("Left").y, 5);

    // Bow may start from any other state, as its transition names no "from", but Asleep is final
    // and must ignore it.
    for (const char* trigger : {"Sleep", "Bow"}) {
        animator.SetTrigger(trigger);
        Step();
        EXPECT_EQ(animator.StateName(), "Asleep");
    }
}

TEST_F(AnimatorTest, AMistakeNamesItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"states: {A: {clip: nowhere}}", "no animation 'nowhere'"},
        {"{states: {A: {clip: {}}}, transitions: [{to: B, on: ended}]}", "'B' is not declared"},
        {"{states: {A: {clip: {}}}, transitions: [{to: A, on: Typo}]}", "'Typo' is not declared"},
        {"joints: {Left: {scale: {0.5: 1, 0.2: 2}}}", "times of keys"},
        {"joints: {Left: {colour: red}}", "unknown field"},
        {"length: 0", "must last"},
    };
    int number = 0;
    for (const auto& [yaml, complaint] : cases) {
        // A file of its own for each case lets the message be checked for the right file name as
        // well as the line.
        const std::string name = "bad" + std::to_string(++number);
        WriteContent("animations/" + name + ".yaml", yaml);
        EXPECT_THAT([&] { SpawnFigure(name); },
                    testing::ThrowsMessage<DataError>(
                        testing::AllOf(testing::HasSubstr(name + ".yaml:1"), testing::HasSubstr(complaint))));
    }
}

} // namespace
} // namespace strivane::test
