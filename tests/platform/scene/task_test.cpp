/*
 * Runs coroutines on probes and records their progress as letters in one string, whose order and
 * length show when each wait ended. A step is a sixtieth of a second.
 */
#include "probe.h"

namespace strivane::test {
namespace {

class Tasks : public ProbeFixture {
protected:
    Task Pause(char mark) {
        co_await Seconds(1);
        marks += mark;
    }

    Task Story() {
        marks += 'a';
        co_await NextFrame();
        marks += 'b';
        co_await Pause('c');
        co_await RealSeconds(1);
        marks += 'd';
        co_await Until([&] { return go; });
        marks += 'e';
    }

    Task SwitchOffAndOn(Object& object) {
        co_await NextFrame();
        object.SetActive(false);
        object.SetActive(true);
        // Switching the object off has ended this task, but the coroutine still runs on to its
        // next wait. So x is written and y is not, although the object is active again.
        marks += 'x';
        co_await NextFrame();
        marks += 'y';
    }

    std::string marks;
    bool go = false;
};

TEST_F(Tasks, EachWaitKeepsItsOwnTime) {
    const TaskHandle story = SpawnProbe().Run(Story());
    EXPECT_EQ(marks, "a");
    // The first frame writes b and starts the pause, which leaves 59 frames, one short of its
    // second. The single step after the stopped clock completes it.
    Step(60);
    Clock::SetScale(0);
    Step(100);
    EXPECT_EQ(marks, "ab");
    Clock::SetScale(1);
    Step();
    EXPECT_EQ(marks, "abc");
    Clock::SetScale(0);
    Step(70);
    EXPECT_EQ(marks, "abcd");
    go = true;
    Step();
    EXPECT_EQ(marks, "abcde");
    EXPECT_FALSE(story.IsRunning());
}

TEST_F(Tasks, ATaskEndsWithItsObjectButNotWithItsComponentsSwitch) {
    Probe& switchedOff = SpawnProbe();
    Probe& destroyed = SpawnProbe();
    Probe& stopped = SpawnProbe();
    Probe& selfEnding = SpawnProbe();
    switchedOff.Run(Pause('s'));
    switchedOff.SetEnabled(false);
    destroyed.Run(Pause('d'));
    destroyed.GetObject().Destroy();
    stopped.Run(Pause('t')).Stop();
    selfEnding.Run(SwitchOffAndOn(selfEnding.GetObject()));
    StepSeconds(2);
    EXPECT_EQ(marks, "xs");
}

TEST_F(Tasks, RepeatedCallsDoNotDrift) {
    SpawnProbe().CallRepeatedly(1, 0.11f, [&] { marks += '.'; });
    StepSeconds(12.05);
    // Calls fall at 1 + 0.11 n, the last at 12.0 for n = 100. Rounding each wait up to 7 whole
    // frames would give 95.
    EXPECT_EQ(marks.size(), 101);
}

} // namespace
} // namespace strivane::test
