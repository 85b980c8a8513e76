/*
 * Checks how the automatic driver steers, shows emoji and uses its items, and that nothing new
 * starts once a race has ended. Tests place the runners and obstacles on an empty road and step
 * the simulation until something happens or a time limit passes. Runners head towards negative z,
 * so adding to z puts one further back. The bot's items are in a shared list, used up as it fires
 * them, which the tests fill and read directly.
 */
#include "economy/economy_script.h"
#include "game_support/race_fixture.h"

#include <algorithm>

namespace strivane::test {
namespace {

using BotDriver = RaceFixture;
using Enums::TypeItem;

// Gives the types of the items still unused, in their order, so a test can tell which one was
// fired.
std::vector<TypeItem> BotItems() {
    std::vector<TypeItem> types;
    for (const KovatrimCore::VirtualItem& item : DataInitialize::Get().Opponent.ItemPlayer) {
        types.push_back(item.Type);
    }
    return types;
}

// Replaces the whole list. Call it after the race has started, since a start arms the bot afresh,
// and only with ids that exist, as the result of the lookup is dereferenced.
void ArmBot(std::initializer_list<const char*> ids) {
    DataInitialize::Get().Opponent.ItemPlayer.clear();
    for (const char* id : ids) {
        DataInitialize::Get().Opponent.ItemPlayer.push_back(*EconomyScript::GetItemById(id));
    }
}

TEST_F(BotDriver, ItAnswersWhatItSeesInEachLane) {
    // A hurdle is jumped and a gate is passed without a jump, both in the same lane. A pillar
    // makes the runner change lanes: to 2 if that is free, otherwise to 0, and if all three are
    // blocked it stays. From lane 0 it goes past the blocked middle lane to reach 2.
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
                // Obstacles are placed relative to the runner, so it visits each lane first and is
                // set in its starting lane only afterwards.
                Put(Local(), other, -30);
                placed.push_back(&PutAhead(row[other], Local(), 4));
            }
        }
        Put(Local(), lane, -30);
        StepSeconds(0.3);
        EXPECT_EQ(Local().ActualLine, endLane);
        EXPECT_EQ(Local().IsJumping, jumps);
        // Cleared away so that the runner does not hit them and later cases find an empty road.
        for (Object* obstacle : placed) {
            obstacle->SetActive(false);
        }
        // Gives a jump or a change of lane time to finish before the next case.
        StepSeconds(1);
    }
}

TEST_F(BotDriver, ItSteersIntoDustAndNeverPicksTheLastEmoji) {
    StartOnEmptyRoad();
    // The rival serves only as a marker to place the dust in lane 2, and is then moved out of the
    // way.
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
    // With two emoji the last is never chosen, so only index 0 remains, shown six times in 102
    // seconds.
    EXPECT_EQ(shown, std::vector(6, 0));
}

TEST_F(BotDriver, OnlineItFiresItsOwnItemsInTurnAndADuplicateBlocksNothing) {
    StartOnEmptyRoad();
    ArmBot({"dron", "dron", "speed"});
    // Puts the rival 20 behind the local runner.
    Put(Rival(), 0, Where(Local()).z + 20);
    EXPECT_TRUE(StepUntil([] { return BotItems().size() == 2; }, 10.5));
    ASSERT_TRUE(StepUntil([] { return Local().IsHitting; }, 9)) << "by its drone";
    ASSERT_TRUE(StepUntil([] { return !Local().IsHitting; }));
    // The hit has changed the distance, so the rival is set behind again before its next item.
    Put(Rival(), 0, Where(Local()).z + 20);
    EXPECT_TRUE(StepUntil([] { return Rival().IsChangingSpeed; }, 10.5)) << "the second drone gives way to the turbo";
    // The turbo was used although a drone came before it in the list, and that drone is kept.
    EXPECT_EQ(BotItems(), std::vector{TypeItem::dron});
}

TEST_F(BotDriver, EachRaceArmsTheBotAfreshWithThatRacesPowers) {
    Me().XPLevel = 2;
    Data().SettingGame.MaximumShotArmsCount = "2";
    // Gives the bot three shields for a daily level, which the start of an ordinary race must
    // replace with two items of its own.
    Data().CurrentDailyLevel()->Arms_AI = {{.Name = "shield", .Count = 3}};
    Data().FullInfoRandomAI(true);
    StartOnEmptyRoad();
    EXPECT_EQ(BotItems().size(), 2);
    EXPECT_EQ(std::ranges::count(BotItems(), TypeItem::shield), 0) << "nothing is left of the daily level's";
}

TEST_F(BotDriver, AfterTheFinishNeitherRunnerStartsAPowerOrAnEmoji) {
    StartOnEmptyRoad();
    ArmBot({"dron", "shadow", "speed"});
    std::vector<int> shown;
    Race().OpponentEmoji.Add(Race(), [&](int index) { shown.push_back(index); });
    // The local runner is 2 short of the finish and the rival 60, so the local one wins almost at
    // once.
    Put(Local(), 1, -Road().MissionLength + 2);
    Put(Rival(), 0, -Road().MissionLength + 60);
    ASSERT_TRUE(StepUntil([] { return Race().IsGameEnded; }));
    // Far longer than the 10.5 seconds within which the bot fires an item during a race.
    StepSeconds(40);
    EXPECT_EQ(BotItems().size(), 3) << "the beaten bot is behind, and would catch up";
    EXPECT_TRUE(shown.empty());
    // A change of speed may also be a slowing down, so only a positive one counts as a turbo.
    EXPECT_FALSE(Rival().IsChangingSpeed && Rival().NewSpeed > 0);

    // Asks for the powers directly, to show that firing itself is refused and not only the bot's
    // choice to fire.
    Local().FirePower(Enums::PunchType::Drone, true);
    Local().FirePower(Enums::PunchType::Shadow, true);
    Step();
    EXPECT_EQ(World::Find("Shadow"), nullptr);
    EXPECT_EQ(World::Find("Drone"), nullptr);
}

TEST_F(BotDriver, AfterTheFinishTheOtherPhonesLateCallsStartNoPower) {
    StartOnEmptyRoad();
    Put(Local(), 1, -Road().MissionLength + 2);
    Put(Rival(), 0, -Road().MissionLength + 60);
    ASSERT_TRUE(StepUntil([] { return Race().IsGameEnded; }));
    // As each would arrive from a phone that fired it just before it saw the finish.
    Rival().RPC_IncreasingSpeed();
    Rival().RPC_AddShield();
    Rival().RPC_Invisible();
    Rival().RPC_DroneFire();
    Rival().RPC_SendShadow();
    Rival().RPC_PutTrap();
    // One frame, so that anything the calls had started would be there to find.
    Step();
    // Every power is checked by its own trace: a state on the runner, or an object in the world.
    EXPECT_FALSE(Rival().IsChangingSpeed && Rival().NewSpeed > 0);
    EXPECT_FALSE(Rival().IsShielded());
    EXPECT_FALSE(Rival().IsInvisible);
    EXPECT_EQ(World::Find("Drone"), nullptr);
    EXPECT_EQ(World::Find("Shadow"), nullptr);
    EXPECT_EQ(World::Find("Trap"), nullptr);
}

} // namespace
} // namespace strivane::test
