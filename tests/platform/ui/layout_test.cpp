/*
 * Checks where rectangles end up after anchors, margins and layouts have been applied. Each test
 * but the last shows a small tree and compares the sides of its parts, given as left, bottom,
 * right and top in canvas units from the lower left corner. Layouts are worked out as the engine
 * steps, so a test that changes a size, a text or a child's visibility steps before it measures.
 */
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace strivane {
namespace {

using UiLayout = test::UiFixture;
using Four = std::array<int, 4>;

TEST_F(UiLayout, AnchorsFollowTheScreensProportions) {
    Show(R"(
- {name: Corner, position: [-20, -10], Rect: {anchor: top-right, size: [100, 50]}}
- name: Plain
  children: [{name: Band, Rect: {anchor: fill-bottom, size: [0, 80], margin: [30, 5]}}]
)");
    // The canvas is at least 1920 by 1080 and grows in one direction to match the screen. For 800
    // by 600 the width decides: 800 / 1920 is the smaller scale, and 600 divided by it is 1440.
    const std::pair<Vec2, glm::ivec2> screens[] = {
        {{1280, 720}, {1920, 1080}}, {{800, 600}, {1920, 1440}}, {{2100, 900}, {2520, 1080}}};
    for (const auto& [pixels, units] : screens) {
        Input::Get().SetScreenSize(pixels);
        Step();
        EXPECT_EQ(Sides("Corner"), (Four{units.x - 120, units.y - 60, units.x - 20, units.y - 10}));
        // The margin of 30 is taken from both ends of the band, and the 5 lifts it: 5 + 80 = 85.
        EXPECT_EQ(Sides("Plain/Band"), (Four{30, 5, units.x - 30, 85}));
    }
}

TEST_F(UiLayout, AStretchedRectangleStaysPutWhenLiftedAndPutBack) {
    Show(R"(
- name: Home
  Rect: {anchor: bottom-left, size: [400, 200]}
  children: [{name: Tile, Rect: {anchor: fill, margin: 10}}]
- {name: Layer, Rect: {anchor: fill}}
)");
    Object& tile = *canvas->Find("Home/Tile");
    tile.SetParent(canvas->Find("Layer"));
    // The new parent fills the canvas, yet the tile keeps the place and size it had in its old
    // one.
    EXPECT_EQ(Sides("Layer/Tile"), (Four{10, 10, 390, 190}));

    tile.SetParent(canvas->Find("Home"));
    // Back home the tile must stretch again, not keep a fixed size: 600 - 10 = 590 and 300 - 10 =
    // 290.
    Part("Home").SetSize({600, 300});
    EXPECT_EQ(Sides("Home/Tile"), (Four{10, 10, 590, 290}));
}

TEST_F(UiLayout, ARowSharesItsRoomAndClosesUpOverHiddenChildren) {
    Show(R"(
- name: Row
  Rect: {anchor: bottom-left, size: [1000, 100]}
  Layout: {spacing: 20, padding: 10, stretch: true}
  children:
    - {name: A, Rect: {size: 200}}
    - {name: Rest, Rect: {grow: 1}}
    - {name: B, Rect: {size: 100}}
)");
    // Of 1000, the padding takes 20, two gaps take 40 and the fixed children 300, which leaves 640
    // for the one that grows: from 10 + 200 + 20 = 230 to 870.
    EXPECT_EQ(Sides("Row/Rest"), (Four{230, 10, 870, 90}));

    canvas->Find("Row/Rest")->SetActive(false);
    Step();
    // With the middle child hidden, only one gap counts. The rest is 200 + 20 + 100 = 320 wide and
    // centred, so it starts at (1000 - 320) / 2 = 340.
    EXPECT_EQ(Sides("Row/A"), (Four{340, 10, 540, 90}));
    EXPECT_EQ(Sides("Row/B"), (Four{560, 10, 660, 90}));
}

TEST_F(UiLayout, AGridGrowsByTheCopiesOfAHiddenTemplate) {
    Show(R"(
- name: Grid
  Rect: {anchor: top-left, size: [330, 0]}
  Layout: {flow: grid, cell: [100, 50], spacing: 10, align: top-left, fit: true}
  children:
    - {name: Cell, active: false, Rect: {size: 10}, children: [{name: Inner, Rect: {anchor: fill, margin: 5}}]}
)");
    for (int i = 0; i < 4; ++i) {
        Object& copy = World::Copy(*canvas->Find("Grid/Cell"), {.parent = canvas->Find("Grid")});
        copy.SetName(std::to_string(i));
        // The template is inactive and takes no cell; a copy has to be switched on to get one.
        copy.SetActive(true);
    }
    Step();
    // Three cells and two gaps need 320 of the 330, so the fourth copy starts a second row. Two
    // rows and a gap are 110 high, and 1080 - 110 = 970.
    EXPECT_EQ(Sides("Grid"), (Four{0, 970, 330, 1080}));
    EXPECT_EQ(Sides("Grid/2"), (Four{220, 1030, 320, 1080}));
    EXPECT_EQ(Sides("Grid/3/Inner"), (Four{5, 975, 95, 1015}));
}

TEST_F(UiLayout, NestedLayoutsFollowAGrowingTextWithinTheFrame) {
    Show(R"(
- name: Outer
  Rect: {anchor: top-left, size: [300, 0]}
  Layout: {flow: column, stretch: true, fit: true}
  children:
    - name: Inner
      Rect: {}
      Layout: {flow: column, stretch: true, fit: true}
      children: [{name: Words, Text: {text: One, fit: height}, Rect: {}}]
    - {name: Footer, Rect: {size: 40}}
)");
    auto& words = Part<ui::Text>("Outer/Inner/Words");
    const float oneLine = words.GetRect().Size().y;
    words.SetText("So many words that they need several lines");
    // One step must carry the new height of the text up through both columns.
    Step();
    EXPECT_GT(words.GetRect().Size().y, 2 * oneLine);
    EXPECT_FALSE(words.Layout().overflows);
    // The footer's top meets the bottom of the text, so it was pushed down by exactly as much as
    // the text grew.
    EXPECT_EQ(Sides("Outer/Footer")[3], Sides("Outer/Inner/Words")[1]);
}

TEST_F(UiLayout, TheWidgetsTextsFitInEveryScript) {
    const auto texts = Spawn("include: WidgetPanel").GetAll<ui::Text>();
    Step(2);
    // Without any texts the loop below would pass and prove nothing.
    ASSERT_FALSE(texts.empty());
    for (ui::Text* text : texts) {
        EXPECT_FALSE(text->Layout().overflows || text->Layout().lacksGlyph) << text->GetObject().Path();
    }
}

} // namespace
} // namespace strivane
