/*
 * Checks how a runner answers swipes and direct calls, and how smoothly it is drawn. Input is fed
 * in as raw presses, moves and releases, and the engine is then stepped so that the game reads it
 * as it would a finger. Some tests read the position that the physics holds, others the
 * DrawMatrix, which also has to move in frames that fall between two fixed steps. Lanes are
 * numbered 0 to 2, and a race on the empty road begins in lane 1.
 */
#include "game_support/race_fixture.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/rect.h"
#include "platform/ui/screen.h"
#include "race/hud/race_hud.h"

#include <gmock/gmock.h>

namespace strivane::test {
namespace {

class Runner : public RaceFixture {
protected:
    /// Steps to the frame that recognises the swipe.
    void Swipe(Vec2 drag) {
        // The whole drag arrives before the first step, so even a swipe quicker than one frame has
        // to be recognised.
        const Vec2 start{640, 300};
        Input::Get().Press(start);
        Input::Get().Move(start + drag);
        Input::Get().Release(start + drag);
        Step(2);
    }
};

TEST_F(Runner, ASwipeLeftMovesItToTheLeftOfTheScreenAtTheNextStep) {
    StartOnEmptyRoad();
    const auto screenX = [] { return Camera::Main()->Project(Where(Local())).value().x; };
    const float before = screenX();
    // At 51 across, this is just past the dead zone of 50, and the 20 upwards must not turn it
    // into a jump. Left on the screen is towards larger x, so the runner goes from lane 1 to lane
    // 2, at x = 2.
    Swipe({-51, 20});
    engine->Advance(Clock::kFixedStep);
    EXPECT_LT(screenX(), before - 0.01);
    StepSeconds(1);
    EXPECT_NEAR(Where(Local()).x, 2, 0.01);

    // Lane 2 is the last on this side, so another swipe to the left is turned down with a log
    // line.
    Swipe({-200, 0});
    StepSeconds(0.2);
    EXPECT_TRUE(Logged("can't change line"));
    Swipe({50, 0});
    StepSeconds(0.2);
    EXPECT_EQ(Local().ActualLine, 2) << "a drag of just the dead zone is no swipe";
}

TEST_F(Runner, ItsFigureAnswersALaneChangeInTheNextFrameEvenBetweenFixedSteps) {
    StartOnEmptyRoad({.mode = Enums::GameMode::Endless});
    const Object& figure = *Local().GetObject().Find("Model");
    const auto drawnX = [&] { return figure.DrawMatrix()[3].x; };
    // Each round falls on another moment between two steps.
    for (const int direction : {+1, -1, -1, +1, +1, -1}) {
        Local().ChangeLine(direction);
        for (int frame = 0; frame < 100; ++frame) {
            const float before = drawnX();
            engine->Advance(1.0 / 144);
            // Multiplying by the direction makes a move to the wanted side positive. The first
            // frame must already show a clear move, and none of the other 99 may stand still or go
            // back.
            ASSERT_GT((drawnX() - before) * direction, frame == 0 ? 0.01f : 0) << frame;
        }
        // The figure must end each round exactly at its place within the runner, or a remainder
        // would add up from one change to the next.
        EXPECT_EQ(figure.LocalPosition(), Vec3());
    }
}

TEST_F(Runner, ADragThatBeginsOnAButtonSteersNothingThoughTheRoadWasTappedBefore) {
    StartOnEmptyRoad();
    const Vec2 road{640, 300};
    Input::Get().Press(road);
    Input::Get().Release(road);
    Step(2);

    const Object& button = InGameOnlineUIScript::Instance->btnEmoj->GetObject();
    const Vec2 middle = button.Require<ui::Rect>().Bounds().Centre();
    const Vec2 start = Vec2(TransformPoint(button.WorldMatrix(), Vec3(middle, 0))) * ui::Screen::PixelsPerUnit();
    // Makes sure that nothing covers the button at this point, since the drag would otherwise
    // begin on something else and prove nothing.
    ASSERT_TRUE(ui::Screen::Get().HitAt(start)->IsWithin(button));
    Input::Get().Press(start);
    Step();
    for (int frame = 1; frame <= 10; ++frame) {
        // The drag grows by 40 a frame to 400, far past the dead zone, so the place where it began
        // is all that keeps the runner in its lane.
        Input::Get().Move(start + Vec2(40 * frame, 0));
        Step();
    }
    Input::Get().Release(start + Vec2(400, 0));
    StepSeconds(0.5);
    EXPECT_EQ(Local().ActualLine, 1);
}

TEST_F(Runner, ItJumpsSlidesOnTheGroundAndSpinsInTheAir) {
    StartOnEmptyRoad();
    Swipe({0, 100});
    EXPECT_NEAR(SecondsWhile([] { return Local().IsJumping; }), 0.5, 0.02);
    // IsJumping ends near the top of the jump and not at the landing. The next swipe down
    // therefore still meets the runner in the air and makes it spin.
    EXPECT_NEAR(Where(Local()).y, 2.5, 0.15);
    Swipe({0, -100});
    EXPECT_NEAR(SecondsWhile([] { return Local().IsSpinning; }), 1, 0.02);
    EXPECT_TRUE(Local().CharacterControllerComp->IsGrounded());

    // The same swipe on the ground is a slide, which lowers the collider from 1.6 to below 0.7. A
    // jump is refused until the slide is over, and the full height must then come back.
    Swipe({0, -100});
    EXPECT_LT(Local().CharacterControllerComp->Height(), 0.7);
    Local().Jump();
    EXPECT_FALSE(Local().IsJumping);
    EXPECT_NEAR(SecondsWhile([] { return Local().IsSliding; }), 0.8, 0.02);
    EXPECT_FLOAT_EQ(Local().CharacterControllerComp->Height(), 1.6f);
}

TEST_F(Runner, ItIsDrawnMovingEvenlyAtAnyFrameRate) {
    StartOnEmptyRoad();
    for (const int rate : {60, 144}) {
        const auto drawnZ = [] { return Local().GetObject().DrawMatrix()[3].z; };
        for (int frame = 0; frame < 50; ++frame) {
            const float before = drawnZ();
            engine->Advance(1.0 / rate);
            // Each frame has to cover its own share of 6.5 a second, about 0.108 at 60 frames and
            // 0.045 at 144.
            ASSERT_NEAR((before - drawnZ()) * rate, 6.5, 0.05) << rate;
        }
    }
}

TEST_F(Runner, ItNeitherAdvancesNorJumpsBeforeTheStartAndAFrozenOneIgnoresAll) {
    Enter({});
    StepSeconds(1);
    Local().Jump();
    // Gives a jump that was wrongly accepted the time to show in the position.
    StepSeconds(0.2);
    EXPECT_EQ(Where(Local()), PlayerControl::StartPosition(Local().ActualLine));
    EXPECT_NE(Local().ActualLine, Rival().ActualLine);
    EXPECT_TRUE(Rival().PlayerCanvas->IsActive());
    EXPECT_FALSE(Local().PlayerCanvas->IsActive());

    StartOnEmptyRoad();
    Local().ControlIsFreezed = true;
    Local().ChangeLine(1);
    Local().AddShield(true);
    Local().PlayerStepOnBombAffect();
    EXPECT_TRUE(Local().ActualLine == 1 && !Local().IsShielded() && !Local().IsHitting);
}

TEST_F(Runner, OneThatFallsThroughIsPutBackProtected) {
    StartOnEmptyRoad();
    Local().GetObject().SetPosition({0, -60, -40});
    Step();
    // The runner is set to a height of 5 within one step, and has fallen back to the road by the
    // time its protection ends.
    EXPECT_EQ(Where(Local()).y, 5);
    EXPECT_NEAR(SecondsWhile([] { return Local().IsProtected; }), 2, 0.02);
    EXPECT_NEAR(Where(Local()).y, 0, 0.01);
}

TEST_F(Runner, ATemplateThatLacksAChildDoesNotLoad) {
    // Renaming the child in an override is enough to make it missing, as it is looked up by name.
    WriteContent("templates/Broken.yaml", "{include: Prefab/boy1, override: {PlayerContainer/Shield: {name: Other}}}");
    EXPECT_THAT([] { World::Get().CheckTemplate("Broken"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("lacks the child Shield")));
}

TEST_F(Runner, EachRaceTakesItsOwnLanesAndAnEndlessRunForgetsTheBot) {
    StartRace({.map = "Istanbul"});
    EXPECT_EQ(Game().LineDistance, 2.1f);

    Me().CurrentPlayer.ItemID = "girl2";
    Game().TypeConnection = Enums::TypeConnectionsGame::Offline;
    StartRace({.mode = Enums::GameMode::Endless});
    // The 2.1 of the race before must not carry over.
    EXPECT_EQ(Game().LineDistance, 2);
    EXPECT_TRUE(Local().AllReferencesSet);
    EXPECT_EQ(Local().GetObject().Name(), "boy1");
    EXPECT_FALSE(Road().FinishLine->IsActive());
}

} // namespace
} // namespace strivane::test
