/*
 * Plays tweens on one object and compares its position and scale with values worked out by hand.
 * Slides are linear, so x follows directly from the time played.
 */
#include "platform/scene/tween.h"
#include "support/engine_fixture.h"

namespace strivane::test {
namespace {

class Tweens : public EngineFixture {
protected:
    Tween Slide(float x, float seconds) { return tween::Move(object, {x, 0, 0}, seconds).WithEase(Ease::Linear); }

    float XAfter(double seconds) {
        StepSeconds(seconds);
        // Rounding to thousandths hides the error of adding up frames, so tests can compare
        // exactly.
        return std::round(object.Position().x * 1000) / 1000;
    }

    Object& object = Spawn("name: a");
    int calls = 0;
    const std::function<void()> count = [this] { ++calls; };
};

TEST_F(Tweens, ATweenLoopsPausesAndCompletesOnce) {
    const Tween slide = Slide(10, 1).WithDelay(0.5f).Loop(3, LoopMode::BackAndForth).OnComplete(object, count);
    // After the delay of 0.5, a quarter of the first pass is played. One more second after the
    // pause reaches 1.25, a quarter into the way back, hence 7.5; the third pass ends at 10.
    EXPECT_EQ(XAfter(0.75), 2.5);
    slide.Pause();
    EXPECT_EQ(XAfter(5), 2.5);
    slide.Resume();
    EXPECT_EQ(XAfter(1), 7.5);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(XAfter(3), 10);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(slide.IsAlive());
}

TEST_F(Tweens, OnlyRealTimeTweensPlayDuringAPause) {
    Clock::SetScale(0);
    tween::Scale(object, 3, 1).OnComplete(object, count);
    Slide(10, 1).InRealTime();
    EXPECT_EQ(XAfter(1), 10);
    EXPECT_EQ(object.LocalScale(), Vec3(1));

    object.Destroy();
    Clock::SetScale(1);
    StepSeconds(2);
    // The scale tween had time to finish, but its object was gone, so its completion is not
    // called.
    EXPECT_EQ(calls, 0);
}

TEST_F(Tweens, ASequencePlaysItsStepsEachLoopUntilItIsKilled) {
    const Sequence sequence(object);
    // One loop lasts 3 seconds: slide to 10, wait, call at 2, slide to 20. Time 3.5 is thus 0.5
    // into the second loop, where x is 5 again.
    sequence.Then(Slide(10, 1)).With(tween::Scale(object, 2, 0.5f)).Wait(1).Call(count).Then(Slide(20, 1));
    sequence.Loop(Tween::kForever);
    EXPECT_EQ(XAfter(0.5), 5);
    EXPECT_EQ(object.LocalScale(), Vec3(2));
    EXPECT_EQ(XAfter(2), 15);
    EXPECT_EQ(XAfter(1), 5);
    EXPECT_EQ(XAfter(2), 15);
    EXPECT_EQ(calls, 2);
    sequence.Kill();
    EXPECT_EQ(XAfter(1), 15);
}

TEST_F(Tweens, ASequenceGoesBackTheWayItCame) {
    Sequence(object).Then(Slide(10, 1)).Then(Slide(30, 1)).Loop(2, LoopMode::BackAndForth);
    // Half a second into the way back lies midway between 30 and 10.
    EXPECT_EQ(XAfter(2.5), 20);
    EXPECT_EQ(XAfter(1), 5);
    EXPECT_EQ(XAfter(1), 0);
}

TEST_F(Tweens, ACallMayKillItsOwnSequence) {
    const Sequence sequence(object);
    // The kill takes effect at once: neither the next call nor the completion follows.
    sequence.Call([&] { sequence.Kill(); }).Call(count).OnComplete(object, count);
    Step(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(Tweens, APunchComesBackToRest) {
    const Tween punch = tween::PunchScale(object, Vec3(0.5), 1).OnComplete(object, count);
    Step(3);
    EXPECT_GT(object.LocalScale().x, 1.4);
    punch.Complete();
    EXPECT_EQ(object.LocalScale(), Vec3(1));
    EXPECT_EQ(calls, 1);
}

TEST(Eases, NoneJumps) {
    ForEachMember<Ease>([](std::string_view name, Ease ease) {
        for (float t = 0; t <= 1; t += 0.001f) {
            // Allows a slope of up to 20; the last comparison reaches just past 1.
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.02) << name << " at " << t;
        }
    });
}

} // namespace
} // namespace strivane::test
