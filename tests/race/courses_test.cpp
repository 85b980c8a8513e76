/*
 * Plays whole races on the real courses and checks that they can be won, that the bot behaves and
 * that the road keeps streaming. Runners head towards negative z, so "further on" means a smaller
 * z throughout. Expert reads the placed patterns into rows once, then Steer, called before each
 * step, works through them in order. The course tests take a map and a seed as parameters, while
 * the streaming tests put runners at chosen spots and look at where patterns and trains end up.
 */
#include "game_support/race_fixture.h"
#include "platform/physics/collider.h"

#include <algorithm>
#include <map>

namespace strivane::test {
namespace {

/// Plays well: it knows the course, takes the best lane of each row, and jumps and slides in good time.
class Expert {
public:
    // The rows are read here once, so the race must have been started and its patterns placed
    // before an Expert is made. Steer needs at least one row.
    explicit Expert(PlayerControl& runner) : _runner(runner) {
        for (const Handle<Object> pattern : RoadManager::Instance->Patterns) {
            for (const Object* row : pattern->Find("TrapContainer")->Children()) {
                _rows.push_back(Read(*row));
            }
        }
    }

    void Steer() {
        const float z = _runner.GetObject().Position().z;
        // A row counts as passed 0.4 beyond its back, so the runner doesn't change lane while
        // still beside it. The index stops at the last row and stays valid after it.
        while (_next + 1 < _rows.size() && z < _rows[_next].back - 0.4f) {
            ++_next;
        }
        const Row& row = _rows[_next];
        // The kind of lane outweighs the distance to it, which is at most 2. From lane 1, a row of
        // Low, Blocked, Low costs 31, 50, 31, and the tie goes to lane 0.
        const auto effort = [&](int lane) { return 10 * int(row.lanes[lane]) + std::abs(lane - _runner.ActualLine); };
        const int best = std::ranges::min({0, 1, 2}, {}, effort);
        if (best != _runner.ActualLine) {
            _runner.ChangeLine(best - _runner.ActualLine);
        }
        const bool isNear = z > row.front && z - row.front < 2;
        if (isNear && _runner.CharacterControllerComp->IsGrounded()) {
            if (row.lanes[best] == Lane::Low) {
                _runner.Jump();
            } else if (row.lanes[best] == Lane::Overhead) {
                _runner.Slide();
            }
        }
    }

private:
    /// From the best to the worst.
    enum class Lane { Fast, Clear, Overhead, Low, Slow, Blocked };

    struct Row {
        float front;
        float back;
        std::array<Lane, 3> lanes{Lane::Clear, Lane::Clear, Lane::Clear};
    };

    static Row Read(const Object& objects) {
        static const std::map<std::string, Lane> kinds = {
            {"Boost", Lane::Fast}, {"Dust", Lane::Slow}, {"Gate", Lane::Overhead}, {"Hurdle", Lane::Low},
            {"Fence", Lane::Low},  {"Spill", Lane::Low}, {"Crates", Lane::Low},
        };
        Row row{objects.Position().z, objects.Position().z};
        for (const Object* obstacle : objects.Children()) {
            // Depth is taken from the row's front: a row at -100 with an obstacle 3 deep ends at
            // -103, and Steer moves on at -103.4.
            row.back = std::min(row.back, row.front - obstacle->Require<BoxCollider>().Size().z);
            const auto kind = kinds.find(obstacle->Name());
            // Lanes lie at x -2, 0 and 2, which become 0, 1 and 2. A name missing from the table
            // counts as Blocked.
            row.lanes[std::lround(obstacle->Position().x / 2) + 1] = kind != kinds.end() ? kind->second : Lane::Blocked;
            // A gantry crosses the whole road, so it overwrites the Blocked just set and whatever
            // earlier children of the row wrote.
            if (obstacle->Name() == "Gantry") {
                row.lanes.fill(Lane::Overhead);
            }
        }
        return row;
    }

    PlayerControl& _runner;
    std::vector<Row> _rows;
    std::size_t _next = 0;
};

/// A map, and the seed from which its races follow one another.
using Start = std::tuple<std::string, int>;

class Course : public RaceFixture, public testing::WithParamInterface<Start> {
protected:
    Course() : RaceFixture([](EngineOptions& engineOptions) { engineOptions.seed = std::get<int>(GetParam()); }) {}

    static const std::string& Map() { return std::get<std::string>(GetParam()); }
    static bool IsHome(const PlayerControl& runner) { return Where(runner).z < -Road().MissionLength; }
};

TEST_P(Course, ThereIsAlwaysAWayThroughAndItBeatsTheBot) {
    StartRace({.map = Map()});
    // Without the finish line the race goes on to the end of the second pattern, and with the two
    // runners ignoring each other a bump can't spoil the expert's run.
    Road().FinishLine->SetActive(false);
    Local().CharacterControllerComp->Ignore(*Rival().CharacterControllerComp);
    Expert expert(Local());
    const float roadEnd = 2 * Road().CurrentPatternLength;
    while (Where(Local()).z > roadEnd + 5) {
        ASSERT_TRUE(!Local().IsHitting && Clock::Now() < 300) << "at " << Where(Local()).z;
        ASSERT_TRUE(IsHome(Local()) || !IsHome(Rival()));
        expert.Steer();
        Step();
    }
}

using CourseLong = Course;

TEST_P(CourseLong, TheBotBeatsARunnerThatDoesNothingAndBothReachTheFinishOnTheRoad) {
    constexpr int kRaces = 5;
    for (int race = 0; race < kRaces; ++race) {
        StartRace({.map = Map()});
        Road().FinishLine->SetActive(false);
        // Allows half a second per unit of road, so a runner stuck behind an obstacle fails the
        // test instead of hanging it.
        const double deadline = Clock::Now() + Road().MissionLength / 2;
        while (!IsHome(Local())) {
            Step();
            if (Where(Rival()).z < -Road().MissionLength - 5) {
                Rival().SetEnabled(false);
            }
            for (const Vec3& at : {Where(Local()), Where(Rival())}) {
                ASSERT_TRUE(std::abs(at.x) < 3.2f && at.y > -0.05f && Clock::Now() < deadline)
                    << "race " << race << " at " << at.x << ", " << at.y << ", " << at.z;
            }
        }
        EXPECT_TRUE(IsHome(Rival())) << "race " << race;
    }
}

const auto kMaps = testing::Values("Game", "Istanbul");

// Gives names such as Istanbul7, which must be unique and purely alphanumeric for GoogleTest.
std::string NameOfStart(const testing::TestParamInfo<Start>& info) {
    return std::get<std::string>(info.param) + std::to_string(std::get<int>(info.param));
}

INSTANTIATE_TEST_SUITE_P(, Course, testing::Combine(kMaps, testing::Values(1)), NameOfStart);
INSTANTIATE_TEST_SUITE_P(, CourseLong, testing::Combine(kMaps, testing::Range(0, 20)), NameOfStart);

using Streaming = RaceFixture;

TEST_F(Streaming, TheRoadWaitsForTheSlowerRunnerAndClosesBehindTheFinish) {
    StartOnEmptyRoad();
    Put(Local(), 1, -560);
    Step(3);
    EXPECT_FALSE(Road().NextPattern);
    // Only now has the slower runner come far enough. The first runner, at -560, was not enough by
    // itself.
    Put(Rival(), 0, -151);
    Step(3);
    EXPECT_EQ(Road().NextPattern->Name(), "Pattern_2");
    Put(Rival(), 0, -551);
    Step(3);
    EXPECT_TRUE(World::Find("Pattern_End"));
    EXPECT_EQ(Road().NextPattern->Position().z, -800);
    EXPECT_EQ(Road().Patterns[0]->Position().z, 0);
}

TEST_F(Streaming, TrainsComeRoundAgainAndATramKeepsToItsLineWhenItsPatternMoves) {
    StartOnEmptyRoad({.mode = Enums::GameMode::Endless});
    const Object& train = *World::Find("Trains/ShortTrain");
    ASSERT_TRUE(StepUntil([&] { return train.Position().z < -790; }, 40));
    // A jump from beyond -790 to above -1 within a second can only be the return to the start.
    ASSERT_TRUE(StepUntil([&] { return train.Position().z > -1; }, 1));
    EXPECT_EQ(train.Position().x, -8.45f);

    StartOnEmptyRoad({.map = "Istanbul", .mode = Enums::GameMode::Endless});
    const Object& tram = *World::Find("P1_Start/Line0/Tram");
    Put(Local(), 1, -700);
    Step();
    Put(Local(), 1, -1000);
    // The starting pattern is expected at -1440 by now, so the tram must run past -1780 and then
    // reappear above -1460.
    ASSERT_TRUE(StepUntil([&] { return tram.Position().z < -1440 - 340; }, 90));
    EXPECT_TRUE(StepUntil([&] { return tram.Position().z > -1440 - 20; }, 45));
}

} // namespace
} // namespace strivane::test
