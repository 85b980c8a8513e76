/*
 * Clicks a tutorial panel's Continue button many times over, collects the missions that it draws,
 * and then checks the game mode and the scene that follow.
 */
#include "game_support/game_fixture.h"
#include "platform/ui/button.h"
#include "tutorials/tutorial_panels.h"

#include <gmock/gmock.h>

#include <set>

namespace strivane {
namespace {

using KovatrimEnums::MissionType;
using TutorialPanel = test::GameFixture;

TEST_F(TutorialPanel, ContinueStartsAnEndlessRunOnAMissionDrawnFromFourOrTheOneBefore) {
    EnterScene("Main", R"([{name: Panel, TutorialUI: {ContinueOne: Continue, Container1: Container},
                            children: [{name: Continue, include: Widgets/Button, with: {text: Go}}, {name: Container}]}])");
    WriteContent("scenes/Game.yaml", "children: []");
    Game().inGameScene = Enums::Scean::Basic;
    const TutorialUI& panel = World::Find("Panel")->Require<TutorialUI>();

    std::set<MissionType> drawn;
    // Were the five equally likely, a hundred draws would miss a given one with a chance of
    // 0.8^100, about 2 in 10^10.
    for (int draw = 0; draw < 100; ++draw) {
        // Put back before each click, so that Car is the mission before in every draw.
        Game().MissionType = MissionType::Car;
        panel.ContinueOne->clicked.Raise();
        drawn.insert(Game().MissionType);
    }
    EXPECT_EQ(drawn, (std::set{MissionType::Windows, MissionType::Car, MissionType::Time, MissionType::Gold,
                               MissionType::Bat}));
    EXPECT_EQ(Game().GameMode, Enums::GameMode::Endless);
    // The clicks only ask for the scene; it is loaded in a later step.
    ASSERT_TRUE(StepUntil([] { return World::SceneName() == "Game"; }));
}

} // namespace
} // namespace strivane
