/*
 * Checks the life of objects and components: the order of hooks and frame phases, loading of
 * scenes and templates, copies, handles, events and placement. Most tests spawn probes from YAML,
 * run frames and compare the journal with an exact list, so an extra hook fails them as much as a
 * missing one. Frames last a sixtieth of a second and fixed steps 0.02, so some frames hold no
 * step.
 */
#include "platform/scene/tween.h"
#include "probe.h"

namespace strivane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Scene = ProbeFixture;

TEST_F(Scene, AComponentLivesThroughItsHooksInOrder) {
    Object& object = Spawn("{name: a, active: false, Probe: {enabled: false}}");
    EXPECT_THAT(Hooks(), IsEmpty());

    object.SetActive(true);
    // Creation follows the object becoming active, even while the component itself is disabled.
    EXPECT_THAT(Hooks(), ElementsAre("a created"));
    object.Require<Probe>().SetEnabled(true);
    Step(2);
    // The first frame ends at 0.017, before the first fixed step is due; the second ends at 0.033
    // and holds one.
    EXPECT_THAT(Hooks(), ElementsAre("a enabled", "a start", "a frame", "a step", "a frame"));

    object.SetActive(false);
    Step();
    object.SetActive(true);
    object.Destroy();
    Step();
    // Destroy leaves the object running to the end of the frame, so a step and a frame still come
    // first. Start does not come a second time.
    EXPECT_THAT(Hooks(), ElementsAre("a disabled", "a enabled", "a step", "a frame", "a disabled", "a destroyed"));
}

TEST_F(Scene, AFrameRunsItsPhasesInOrder) {
    WriteContent("scenes/Next.yaml", "children: [{name: next, Probe: {}}]");
    Probe& probe = SpawnProbe();
    probe.GetObject().KeepAcrossScenes();
    Object& doomed = Spawn("{name: doomed, Probe: {enabled: false}}");
    // Drops the hooks of the spawning, so that the list below begins with the frame.
    Hooks();

    World::LoadScene("Next");
    doomed.Destroy();
    Sequence(probe).Call([] { Probe::journal.push_back("tween"); });
    probe.CallAfter(0, [] { Probe::journal.push_back("task"); });
    // Holds exactly two fixed steps. The scene was asked for first, yet it is loaded last, after
    // the destroyed object has gone.
    engine->Advance(0.04);
    EXPECT_THAT(Hooks(), ElementsAre("a start", "a step", "a step", "a frame", "task", "tween", "doomed destroyed",
                                     "next created", "next enabled", "next start"));
}

TEST_F(Scene, TimeScaleZeroStopsStepsButNotFrames) {
    SpawnProbe();
    StepSeconds(10);
    EXPECT_EQ(std::ranges::count(Hooks(), "a step"), 500);
    Clock::SetScale(0);
    Step(2);
    EXPECT_THAT(Hooks(), ElementsAre("a frame", "a frame"));
}

TEST_F(Scene, ASceneIsWholeBeforeItsHooksRunInFileOrder) {
    WriteContent("scenes/One.yaml", R"(
children:
  - {name: a, Probe: {target: c/d}, children: [{name: b, Probe: {target: ..}}]}
  - {name: c, Probe: {others: [a, b]}, children: [{name: d, active: false}]}
)");
    const Handle<Object> old = Spawn("name: old");
    World::LoadScene("One");
    Step();
    EXPECT_FALSE(old);
    // The scene comes in at the end of the frame, so its probes start but have no frame hook yet.
    EXPECT_THAT(Hooks(), ElementsAre("a created", "a enabled", "b created", "b enabled", "c created", "c enabled",
                                     "a start", "b start", "c start"));
    EXPECT_EQ(World::Find("a")->Require<Probe>().target->Path(), "c/d");
    EXPECT_EQ(World::Find("c")->Require<Probe>().others[1]->target->Name(), "a");
}

TEST_F(Scene, ABrokenSceneLeavesTheCurrentOneAsItWas) {
    WriteContent("scenes/Broken.yaml", "children:\n  - {name: b, Probe: {target: nobody}}");
    SpawnProbe();
    World::LoadScene("Broken");
    Step();
    // The error is logged when the frame reaches the load, and the frame goes on as usual.
    EXPECT_TRUE(Logged("scenes/Broken.yaml:2: target: there is no object 'nobody'"));
    EXPECT_THAT(Hooks(), ElementsAre("a created", "a enabled", "a start", "a frame"));
    EXPECT_EQ(World::Roots().size(), 1);
}

TEST_F(Scene, MistakesInATemplateNameTheFileLineAndFieldAndMakeNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"name: a\nProbe:\n  numbr: 1", ".yaml:3: numbr: unknown field"},
        {"Probe: {number: 1.5}", ".yaml:1: number: '1.5' is not a whole number"},
        {"name: a\nProde: {}", ".yaml:2: Prode: unknown component"},
        {"position: [1, 2, 3, 4]", ".yaml:1: position: expected 3 numbers"},
        {"Probe: {spawns: Nothing}", ".yaml:1: spawns: there is no template 'Nothing'"},
        {"Probe: {others: [b]}\nchildren: [{name: b}]", ".yaml:1: others: there is no object 'b'"},
        {"Probe: {target: b}\nchildren: [{name: b}, {name: b}]", ".yaml:1: target: 'b' may mean"},
    };
    for (const auto& [yaml, error] : cases) {
        EXPECT_THAT([&] { Spawn(yaml); }, testing::ThrowsMessage<DataError>(HasSubstr(error)));
        // Some mistakes show up only when references are resolved, and even then no object may be
        // left behind.
        EXPECT_THAT(World::Roots(), IsEmpty());
    }
}

TEST_F(Scene, ACopyHasTheCurrentValuesAndRefersIntoItself) {
    Probe& outsider = SpawnProbe("outsider");
    Object& row = Spawn("{name: row, Probe: {target: cell, others: [cell]}, children: [{name: cell, Probe: {}}]}");
    row.Require<Probe>().number = 7;
    row.Require<Probe>().others.emplace_back(outsider);

    // The copy is placed under its own source, so copying must not take in the copy itself.
    Object& copy = World::Copy(row, {.parent = &row});
    const Probe& probe = copy.Require<Probe>();
    EXPECT_EQ(probe.number, 7);
    EXPECT_EQ(probe.target, copy.Find("cell"));
    // The cell was inside the copied row, so the reference moves to the new cell; the outsider was
    // not, so it stays the same probe.
    EXPECT_THAT(probe.others, ElementsAre(copy.Find("cell")->Get<Probe>(), &outsider));
}

TEST_F(Scene, AStaleHandleIsEmptyEvenWhenItsSlotIsReusedAndStopsTheProgramIfUsed) {
    const Handle<Probe> probe = SpawnProbe();
    probe->GetObject().Destroy(0.5f);
    // Half a second is 30 frames, so the object is still there after 29.
    Step(29);
    EXPECT_TRUE(probe);
    Step();
    SpawnProbe("b");
    EXPECT_FALSE(probe);
    // This style runs the test anew in its own process, where a plain fork would carry over just
    // the calling thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(probe->SetEnabled(false), "empty handle to .*Probe");
}

TEST_F(Scene, ListenersMayChangeTheEventThatIsCallingThem) {
    const Entity owner;
    auto shortLived = std::make_unique<Entity>();
    Event<> event;
    std::string calls;
    ListenerId first{};
    ListenerId third{};
    // The identifier is assigned after Add returns, so the listener must capture it by reference.
    // It also goes on using its captures after removing itself, so the event has to keep it alive
    // until it returns.
    first = event.Add(owner, [&] {
        calls += '1';
        event.Remove(first);
        event.Remove(third);
        event.Add(owner, [&] { calls += '4'; });
    });
    event.Add(*shortLived, [&] { calls += '2'; });
    third = event.Add(owner, [&] { calls += '3'; });

    event.Raise();
    shortLived.reset();
    event.Raise();
    // The first raise gives 12: the third listener is removed before its turn, and the new one
    // waits for the next raise. By then the second has gone with its owner.
    EXPECT_EQ(calls, "124");
}

TEST_F(Scene, ANewParentKeepsTheWorldPlacement) {
    Object& parent = Spawn("{position: [1, 2, 3], rotation: [0, 90, 0], scale: 2, children: [{name: first}]}");
    Object& child = Spawn("position: [5, 0, 0]");
    child.SetParent(&parent);
    child.SetSiblingIndex(0);
    EXPECT_LT(glm::distance(child.Position(), Vec3(5, 0, 0)), 1e-5);
    // Half of the parent's scale of 2 keeps the child at its old size of 1.
    EXPECT_EQ(child.LocalScale(), Vec3(0.5));
    EXPECT_EQ(parent.Find("first")->SiblingIndex(), 1);

    // A scale of zero cannot be inverted, so the child's local position has no exact answer; it
    // must still not become infinite or NaN.
    parent.SetLocalScale(0);
    child.SetPosition({1, 1, 1});
    EXPECT_TRUE(IsFinite(child.LocalPosition()));
}

TEST_F(Scene, MovesOfFixedStepsAreDrawnEvenlyAtAnyFrameRate) {
    Object& runner = Spawn("{Probe: {}, children: [{name: hat}]}");
    runner.Require<Probe>().onHook = [&](std::string_view hook) {
        if (hook == "step") {
            runner.SetPosition(runner.Position() + kRight * Clock::kFixedStep);
        }
    };
    const auto drawnX = [&] { return runner.Find("hat")->DrawMatrix()[3].x; };
    Step(2);
    for (const double frame : {1.0 / 60, 1.0 / 144}) {
        for (int i = 0; i < 20; ++i) {
            const float before = drawnX();
            engine->Advance(frame);
            // The runner moves one unit a second, so each frame should add its own length.
            // Undivided steps would show as jumps of 0 or 0.02 at 144 frames a second.
            EXPECT_NEAR(drawnX() - before, frame, 1e-5);
        }
    }

    runner.SetPosition({100, 0, 0});
    // A move made outside the fixed steps is shown at once and not blended.
    EXPECT_EQ(drawnX(), 100);
}

} // namespace
} // namespace strivane::test
