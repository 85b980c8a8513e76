/*
 * Sets up a practice race in a known state: StartRace enters it and marks it as running, and
 * StartOnEmptyRoad also switches off the obstacles and places the runners. PutAhead then brings
 * back single obstacles from those switched off.
 */
#include "game_support/race_fixture.h"

#include "platform/base/log.h"
#include "race/runner/bot_driver.h"

namespace strivane::test {
namespace {

std::vector<Object*> CourseObstacles() {
    std::vector<Object*> obstacles;
    for (const Handle<Object> pattern : RoadManager::Instance->Patterns) {
        for (const Object* row : pattern->Find("TrapContainer")->Children()) {
            obstacles.insert(obstacles.end(), row->Children().begin(), row->Children().end());
        }
    }
    return obstacles;
}

} // namespace

void RaceFixture::StartRace(const PracticeRace& race) {
    Enter(race);
    Step(3);
    Race().IsRacing = true;
}

void RaceFixture::StartOnEmptyRoad(const PracticeRace& race) {
    StartRace(race);
    for (Object* obstacle : CourseObstacles()) {
        obstacle->SetActive(false);
    }
    // Different lanes keep the two runners apart at the same z.
    Put(Local(), 1, PlayerControl::kStartZ);
    if (Game().OpponentGO) {
        Put(Rival(), 0, PlayerControl::kStartZ);
        Rival().GetObject().Require<AI_Controler>().SetEnabled(false);
    }
    StepSeconds(1);
}

void RaceFixture::Put(PlayerControl& runner, int lane, float z) {
    runner.PlaceAtStart(lane);
    runner.GetObject().SetPosition({runner.PlayerPosLine, 0, z});
}

Object& RaceFixture::PutAhead(std::string_view obstacle, const PlayerControl& runner, float distance) {
    for (Object* candidate : CourseObstacles()) {
        if (candidate->Name() == obstacle && !candidate->IsActive()) {
            // Ahead means a lower z: with the runner at 100, a distance of 20 puts the obstacle at
            // 80.
            candidate->SetPosition({runner.PlayerPosLine, 0, Where(runner).z - distance});
            candidate->SetActive(true);
            return *candidate;
        }
    }
    Panic(fmt::format("the course has no spare {}", obstacle));
}

// Steps until the condition turns false. Passing the limit records a test failure but does not
// stop the test, and the time elapsed is still returned.
double RaceFixture::SecondsWhile(const std::function<bool()>& condition, double limitSeconds) {
    const double start = Clock::Now(TimeBase::Real);
    EXPECT_TRUE(StepUntil(std::not_fn(condition), limitSeconds));
    return Clock::Now(TimeBase::Real) - start;
}

} // namespace strivane::test
