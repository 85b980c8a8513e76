/*
 * Exercises the stack of open panels, the message box and the back button. Tests show panels or
 * present messages, then raise button clicks directly or release back and step once so that the
 * input is handled. All messages share the game's single box, so presenting one replaces the last.
 * Back acts on the box only after the menu has been entered.
 */
#include "core/panels/message_ui.h"
#include "core/panels/panel_stack.h"
#include "game_support/game_fixture.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace strivane {
namespace {

class Panels : public test::GameFixture {
protected:
    void EnterMenu() {
        // Set before the load, so the menu already starts as offline.
        Game().TypeConnection = Enums::TypeConnectionsGame::Offline;
        World::LoadScene("Main");
        Step();
    }

    GlobalGenericClass& MakePanel() {
        // Spawned inactive, so the test decides when it is shown.
        return Spawn("{active: false, GlobalGenericClass: {}}").Require<GlobalGenericClass>();
    }

    void PressBack() {
        Input::Get().ReleaseBack();
        Step();
    }

    // Initialized after the base fixture is constructed, because Game() must exist by then.
    MessageUI& box = *Game().Message;
};

TEST_F(Panels, BackClosesTheNewestOnceAndThenAsksToQuit) {
    EnterMenu();
    GlobalGenericClass& a = MakePanel();
    GlobalGenericClass& b = MakePanel();
    a.Show();
    b.Show();
    // Showing b again must not stack it twice, or the second back press would be spent on b and
    // leave a open.
    b.Show();

    PressBack();
    EXPECT_TRUE(a.IsShown());
    EXPECT_FALSE(b.IsShown());
    PressBack();
    EXPECT_FALSE(a.IsShown());
    EXPECT_FALSE(box.IsShown());
    PressBack();
    ASSERT_TRUE(box.IsShown());
    box.ButtonOk->clicked.Raise();
    EXPECT_TRUE(engine->IsQuitRequested());
}

TEST_F(Panels, BackHidesAMessageUnansweredButNotDuringStartUp) {
    // Both answers fail the test, so hiding by back must count as neither OK nor cancel.
    const auto fail = [] { FAIL() << "answered"; };
    const Message message{.text = "FR.NoInternet", .cancel = "FR.MsgNo", .onOk = fail, .onCancel = fail};
    box.Present(Game(), message);
    PressBack();
    EXPECT_TRUE(box.IsShown());

    EnterMenu();
    box.Present(Game(), message);
    PressBack();
    EXPECT_FALSE(box.IsShown());
}

TEST_F(Panels, AMessageReplacesTheLastOneAndItsActionCanShowTheNext) {
    box.Present(Game(), {.icon = Enums::SpriteMessage::Error, .text = "FR.NoInternet", .onOk = [] { FAIL(); }});
    box.Present(Game(), {.text = "FR.QuitGame", .onOk = [&] { box.Present(Game(), {.text = "BN.Yes"}); }});
    Step();
    EXPECT_FALSE(box.Icon->GetObject().IsActiveSelf());
    EXPECT_FALSE(box.ButtonCancle->GetObject().IsActiveSelf());

    // The action presents the next message from inside the click, so closing the first must not
    // hide the second.
    box.ButtonOk->clicked.Raise();
    EXPECT_TRUE(box.IsShown());
    EXPECT_EQ(box.TextMessge->GetText(), "Yes");
    box.ButtonOk->clicked.Raise();
    EXPECT_FALSE(box.IsShown());
    EXPECT_TRUE(box.ButtonCancle->GetObject().IsActiveSelf());
}

TEST_F(Panels, AMessageThatOutlivesItsOwnerStillCloses) {
    // The owner is destroyed by the scene load, and its action must go with it while the button
    // still closes the box.
    box.Present(MakePanel(), {.text = "FR.NoInternet", .onOk = [] { FAIL() << "its owner is gone"; }});
    EnterScene("Game");
    box.ButtonOk->clicked.Raise();
    EXPECT_FALSE(box.IsShown());
}

TEST_F(Panels, ASceneLoadEmptiesTheStackAndKeepsTheWayBack) {
    box.Show();
    ManagerUIs::BackFromInGame = true;
    EnterMenu();
    EXPECT_TRUE(ManagerUIs::instance->FEFOUIs.empty());
    EXPECT_TRUE(ManagerUIs::BackFromInGame);
}

TEST_F(Panels, APanelThatShrankAwayIsWholeWhenItIsShownAgain) {
    EnterScene("Main", "[{name: Animator, AnimationControlerUIScript: {StartPos: ., CenterPos: .}}]");
    Object& object =
        Spawn("{GlobalGenericClass: {}, children: [{name: X, Button: {}, ClosePanels: {isMessage: true}}]}");
    auto& panel = object.Require<GlobalGenericClass>();
    panel.Show();
    Step();

    // The panel leaves the stack at once but stays visible while it shrinks, for between 0.4 and
    // 0.6 seconds. Its scale must then be back at 1, or the next Show would bring up a shrunken
    // panel.
    object.Find("X")->Require<ui::Button>().clicked.Raise();
    EXPECT_TRUE(ManagerUIs::instance->FEFOUIs.empty());
    StepSeconds(0.4);
    EXPECT_TRUE(panel.IsShown());
    StepSeconds(0.2);
    EXPECT_FALSE(panel.IsShown());
    EXPECT_EQ(object.LocalScale(), Vec3(1));
}

} // namespace
} // namespace strivane
