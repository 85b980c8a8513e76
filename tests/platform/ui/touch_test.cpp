/*
 * Plays finger and keyboard input against real widgets and checks what they do in answer. Each
 * test shows a small canvas, finds a part's middle, and presses, moves or releases there; every
 * such call feeds the input and steps the engine once, so the results can be read straight after.
 * Clicks are counted in the fixture, while drags and drops are noted by a small component of the
 * test's own.
 */
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_input.h"
#include "ui_fixture.h"

namespace strivane {
namespace {

/// Notes what the finger does to it.
class Tile : public Component, public ui::DragHandler, public ui::DropTarget {
public:
    // Shared by all tiles, so that it gives the order of events across objects. It outlives a test
    // and must be cleared before use.
    static inline std::string heard;

    void OnBeginDrag(const ui::Pointer&) override { Note("begin"); }
    // Not noted, as the record would then depend on the number of moves.
    void OnDrag(const ui::Pointer&) override {}
    void OnEndDrag() override { Note("end"); }
    void OnDrop() override { Note("drop"); }

private:
    void Note(const std::string& what) const { heard += what + ":" + GetObject().Name() + " "; }
};

class UiTouch : public test::UiFixture {
protected:
    void CountClicksOn(std::string_view path) {
        // Needs a canvas from Show, to which the listener is tied.
        Part<ui::Button>(path).clicked.Add(*canvas, [this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(UiTouch, AButtonSinksAndClicksOnlyWhenReleasedOnIt) {
    Show("- {name: Go, include: Widgets/Button}");
    CountClicksOn("Go");
    const Vec2 rest = Middle("Go/Face");
    const Vec2 away(50, 50);

    Press(rest);
    // Heights grow upwards, so a lower value means that the face has sunk.
    EXPECT_LT(Middle("Go/Face").y, rest.y);
    EXPECT_TRUE(ui::Screen::IsTouched());
    Release(away);
    EXPECT_EQ(Middle("Go/Face"), rest);
    // The reverse case: a press that starts elsewhere and ends on the button is no click either.
    Drag(away, rest);
    EXPECT_EQ(clicks, 0);

    Tap(rest);
    EXPECT_EQ(clicks, 1);
    Part<ui::Button>("Go").interactable = false;
    Tap(rest);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTouch, TheTopmostThingThatBlocksIsHit) {
    // Each case lays something over a box that fills the screen's middle, and names what is hit
    // there. Text lets touches through, a lower canvas order goes behind, and in the last case the
    // mask cuts its huge child down to 100 units at the left, far from the middle.
    const std::pair<std::string, std::string> cases[] = {
        {"{name: Over, Box: {}}", "Over"},
        {"{name: Over, Text: {text: words}}", "Under"},
        {"{name: Over, Box: {blocksTouch: false}}", "Under"},
        {"{name: Over, Box: {}, Canvas: {order: -1}}", "Under"},
        {"{name: Over, Box: {}, scale: 0}", "Under"},
        {"{Group: {blocksTouch: false}, children: [{Box: {}}]}", "Under"},
        {"{Mask: {}, Rect: {anchor: left, size: 100}, children: [{Box: {}, Rect: {size: 5000}}]}", "Under"},
    };
    for (const auto& [over, expected] : cases) {
        Show("- {name: Under, Box: {}}\n- " + over);
        EXPECT_EQ(ui::Screen::Get().HitAt(Input::ScreenSize() / 2.0f)->Name(), expected) << over;
        canvas->Destroy();
    }
}

TEST_F(UiTouch, ADragDropsBeforeItEndsAndIsNoClick) {
    Register<Tile>();
    Show(R"(
- {name: Piece, Rect: {anchor: left, size: 200}, Button: {}, Tile: {}}
- {name: Slot, Rect: {anchor: right, size: 200}, Box: {}, Tile: {}}
)");
    CountClicksOn("Piece");
    Tile::heard.clear();

    // A slip of 5 units still counts as a click; the long way to the slot below does not.
    Drag(Middle("Piece"), Middle("Piece") + Vec2(5, 0));
    EXPECT_EQ(clicks, 1);
    Drag(Middle("Piece"), Middle("Slot"));
    EXPECT_EQ(clicks, 1);
    // The drop is told to the slot before the piece hears of the end, so at the drop the drag is
    // still under way.
    EXPECT_EQ(Tile::heard, "begin:Piece drop:Slot end:Piece ");
}

TEST_F(UiTouch, AListScrollsWithinItsEndsAndShowsWhenItIsEmpty) {
    Show(R"(
- name: List
  include: Widgets/ScrollList
  with: {rows: [{repeat: 12, name: Row$i, include: Widgets/Button}]}
)");
    auto& view = Part<ui::ScrollView>("List/View");
    CountClicksOn("List/View/Rows/Row2");
    EXPECT_FALSE(view.emptyState->IsActive());

    const Vec2 row = Middle("List/View/Rows/Row2");
    Press(row);
    Move(row + Vec2(0, 100));
    // The content follows the finger, unit for unit.
    EXPECT_NEAR(view.Scrolled(), 100, 1);
    Release(row + Vec2(0, 100));
    StepSeconds(3);
    EXPECT_GT(view.Scrolled(), 150) << "a fling carries on";
    // The finger let go over the row it had pressed, as the row moved along with it, but a scroll
    // is not a click.
    EXPECT_EQ(clicks, 0);

    Input::Get().Scroll(-100);
    StepSeconds(1);
    // The scroll goes far beyond the end, and the list stops where its bottom meets the bottom of
    // the view.
    EXPECT_EQ(Sides("List/View/Rows")[1], Sides("List/View")[1]);

    for (Object* child : view.content->GetObject().Children()) {
        child->Destroy();
    }
    Step(2);
    EXPECT_TRUE(view.emptyState->IsActive());
    EXPECT_EQ(view.Scrolled(), 0);
}

TEST_F(UiTouch, ASlidersKnobFollowsTheFingerToItsEnds) {
    Show("- {name: Volume, include: Widgets/Slider}");
    const Vec2 finger = Middle("Volume") + Vec2(100, 0);
    Tap(finger);
    EXPECT_NEAR(Middle("Volume/Travel/Knob").x, finger.x, 1);

    // The finger runs past the end and far off the slider's height; the slider keeps hold of it
    // and stops at 1.
    Drag(finger, {1900, 0});
    EXPECT_EQ(Part<ui::Slider>("Volume").Value(), 1);
    EXPECT_EQ(Part<ui::Graphic>("Volume/Track/Bar").fill, 1);
}

TEST_F(UiTouch, AnInputTakesWholeCharactersWhileItHasTheFocus) {
    Show("- {name: Name, include: Widgets/Input, with: {maxLength: 4}}");
    // Steps once after typing, as the input takes its keys during a frame.
    const auto type = [&](std::string_view keys) {
        Input::Get().Type(keys);
        Step();
        return Part<ui::TextInput>("Name").Value();
    };
    // Without the focus, keys are ignored.
    EXPECT_EQ(type("a"), "");

    Tap(Middle("Name"));
    // The backspace removes the whole emoji, not one of its bytes. That leaves two characters, so
    // two more fit into the limit of four, and y and z are dropped.
    EXPECT_EQ(type("Жş🙂\bعxyz"), "Жşعx");
    EXPECT_FALSE(canvas->Find("Name/Hint")->IsActive());

    Tap({10, 10});
    // A tap elsewhere took the focus away, so this backspace deletes nothing.
    EXPECT_EQ(type("\b"), "Жşعx");
    EXPECT_FALSE(Input::IsTyping());
}

} // namespace
} // namespace strivane
