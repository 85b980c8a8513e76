#include "game_support/race_fixture.h"

namespace strivane::test {
namespace {

using BotDriver = RaceFixture;

TEST_F(BotDriver, ItAnswersWhatItSeesInEachLane) {
    const struct {
        int lane;
        /// By lane, from the right.
        std::array<const char*, 3> row;
        int endLane;
        bool jumps;
    } cases[] = {
        {1, {nullptr, "Hurdle", nullptr}, 1, true},  {1, {nullptr, "Gate", nullptr}, 1, false},
        {1, {nullptr, "Pillar", nullptr}, 2, false}, {1, {nullptr, "Pillar", "Car"}, 0, false},
        {1, {"Wagon", "Pillar", "Car"}, 1, false},   {0, {"Pillar", "Truck", nullptr}, 2, false},
        {2, {nullptr, nullptr, "Cart"}, 1, false},
    };
    StartOnEmptyRoad({.mode = Enums::GameMode::Endless});
    SetAutopilot(true);
    for (const auto& [lane, row, endLane, jumps] : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &lane - &cases[0].lane);
        std::vector<Object*> placed;
        for (int other = 0; other < 3; ++other) {
            if (row[other] != nullptr) {
                Put(Local(), other, -30);
                placed.push_back(&PutAhead(row[other], Local(), 4));
            }
        }
        Put(Local(), lane, -30);
        StepSeconds(0.3);
        EXPECT_EQ(Local().ActualLine, endLane);
        EXPECT_EQ(Local().IsJumping, jumps);
        for (Object* obstacle : placed) {
            obstacle->SetActive(false);
        }
        StepSeconds(1);
    }
}

TEST_F(BotDriver, ItSteersIntoDustAndNeverPicksTheLastEmoji) {
    StartOnEmptyRoad();
    Put(Rival(), 2, -30);
    PutAhead("Dust", Rival(), 10);
    Put(Rival(), 0, 0);
    SetAutopilot(true);
    EXPECT_TRUE(StepUntil([] { return Local().ActualLine == 2; }, 3));

    std::vector<int> shown;
    Race().EmojiCount = 2;
    Race().OpponentEmoji.Add(Race(), [&](int index) { shown.push_back(index); });
    Race().IsRacing = false;
    StepSeconds(17 * 6);
    EXPECT_EQ(shown, std::vector(6, 0));
}

} // namespace
} // namespace strivane::test
