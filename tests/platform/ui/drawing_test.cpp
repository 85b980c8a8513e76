/*
 * Draws scenes offscreen and judges them by the colour of a few pixels. A test builds a canvas or
 * a world from YAML, steps the engine if needed, and compares the letters that Seen returns with a
 * short string. Seen takes a new screenshot each time, so calling it also draws a frame. Several
 * tests change the scene between looks, to prove that drawing work kept from earlier frames does
 * not hide the change.
 */
#include "platform/render/bitmap.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"
#include "platform/ui/box.h"
#include "ui_fixture.h"

namespace strivane {
namespace {

/// Paints in pure colours, so that a pixel can be told by a letter.
class UiDrawing : public test::UiFixture {
protected:
    // The screen has the canvas's proportions of 1920 by 1080 at a quarter of the size, so one
    // pixel spans four units.
    UiDrawing()
        : UiFixture([](EngineOptions& adjusted) {
              adjusted.display = Display::Offscreen;
              adjusted.width = 480;
              adjusted.height = 270;
          }) {}

    /// For each point, counted from the middle of the canvas: 'r' where red prevails, 'b' where blue does, else '.'.
    std::string Seen(std::initializer_list<Vec2> points) {
        const Bitmap shot = engine->Screenshot();
        std::string letters;
        for (const Vec2& point : points) {
            // Moves the origin from the middle to the lower left corner, then scales to pixels:
            // for x = 185, (960 + 185) / 4 gives column 286.
            const glm::ivec2 at((ui::Screen::CanvasSize() / 2.0f + point) * ui::Screen::PixelsPerUnit());
            // Canvas heights grow upwards but bitmap rows count from the top, hence the flip.
            const std::uint8_t* pixel = shot.At(at.x, shot.height - 1 - at.y);
            const int redness = pixel[0] - pixel[2];
            // Black, white and faint colours fall between the two limits and read as a dot.
            letters += redness > 100 ? 'r' : redness < -200 ? 'b' : '.';
        }
        return letters;
    }
};

TEST_F(UiDrawing, ShapesCoverWhatTheyShould) {
    WriteContent("pictures/halves.svg", R"(<svg viewBox="0 0 8 8" width="8" height="8">
        <rect width="8" height="4" fill="#FF0000"/><rect y="4" width="8" height="4" fill="#0000FF"/></svg>)");
    // The shapes are 400 wide, so a radius of 200 makes a circle. The point at 185, 185 is about
    // 262 from the middle and falls outside it, while those at 80, 80 are about 113 away, well
    // within a rim of 20.
    const std::pair<std::string, std::string> cases[] = {
        {"Box: {colour: '#FF0000'}", "rrrrr"},
        {"Box: {colour: '#FF0000', radius: 200, rim: 20, rimColour: '#0000FF'}", "rrrr."},
        {"Box: {colour: '#FF0000', fill: 0.5}", "r.r.."},
        {"Box: {colour: '#FF0000'}, Button: {interactable: false}", "....."},
        {"Box: {colour: '#FF0000'}, Group: {alpha: 0.2}", "....."},
        {"Image: {picture: halves}", "rrbbr"},
        {"Image: {picture: halves, fill: 0.5, fillFrom: bottom}", "..bb."},
        {"Image: {picture: halves, fill: 0.75, fillFrom: radial}", ".rbbr"},
        {"Mask: {radius: 200}, children: [{Image: {picture: halves}}]", "rrbb."},
    };
    for (const auto& [components, expected] : cases) {
        // The black box behind makes whatever the shape leaves bare read as a dot.
        Show("- {Box: {colour: black}}\n- {Rect: {size: 400}, " + components + "}");
        // The points are upper left, upper right, lower left, lower right, and one close to the
        // upper right corner. The radial fill of 0.75 thus lacks only its upper left quarter.
        EXPECT_EQ(Seen({{-80, 80}, {80, 80}, {-80, -80}, {80, -80}, {185, 185}}), expected) << components;
        // Otherwise the canvas of this case would still be on screen in the next.
        canvas->Destroy();
    }
}

TEST_F(UiDrawing, ADamagedPictureIsReportedAndLeftOut) {
    WriteContent("pictures/torn.png", "not a picture");
    Show("- {Box: {colour: '#FF0000'}}\n- {Image: {picture: torn}}");
    // The box below still shows, so the bad file costs only its own picture.
    EXPECT_EQ(Seen({{0, 0}}), "r");
    EXPECT_TRUE(Logged("pictures/torn.png"));
}

TEST_F(UiDrawing, AModelStandsUprightInItsPanel) {
    WriteContent("models/post.yaml", "{shape: box, stand: true, size: [1, 3, 1], colour: '#FF0000'}");
    Spawn(R"(
name: Studio
children:
  - {name: Post, ModelRenderer: {model: post}}
  - {name: Eye, position: [0, 0, -5], Camera: {subject: Post}, Lighting: {}}
  - Canvas: {}
    Box: {colour: "#0000FF"}
    children: [{Rect: {size: 600}, ModelView: {camera: Eye}}])");
    Step();
    // The post rises from the height of the camera, so red above the middle and blue below it
    // prove that the view is not upside down. The third point lies beside the post, where the
    // canvas shows through.
    EXPECT_EQ(Seen({{0, 150}, {0, -150}, {200, 150}}), "rbb");
}

TEST_F(UiDrawing, WhatAFrameKeepsFromTheLastStillShowsEveryChange) {
    WriteContent("models/post.yaml", "{shape: box, stand: true, size: [1, 3, 1], colour: '#FF0000'}");
    // Enough shapes over the backdrop for the screen to be kept from frame to frame, and a live view over them.
    Object& studio = Spawn(R"(
children:
  - {name: Post, ModelRenderer: {model: post}}
  - {name: Eye, position: [0, 0, -5], Camera: {subject: Post}, Lighting: {}}
  - Canvas: {}
    children:
      - {name: Back, Box: {colour: "#0000FF"}}
      - {repeat: 40, position: [$(i * 20 - 400), 400], Rect: {size: 16}, Box: {colour: black, radius: 6, rim: 2, shadow: 4}}
      - {Rect: {size: 600}, ModelView: {camera: Eye}})");
    // Several frames go by first, so that the changes below meet a screen already kept.
    Step(3);
    EXPECT_EQ(Seen({{0, 150}, {-300, -300}}), "rb");
    // Only the live view changes here: the post leaves its middle, and the backdrop shows there.
    studio.Find("Post")->SetPosition({3, 0, 0});
    Step();
    EXPECT_EQ(Seen({{0, 150}, {-300, -300}}), "bb");
    // This changes a shape in the kept part, which must be drawn again.
    World::Find("Back")->Require<ui::Box>().colour = Colour{1, 0, 0, 1};
    Step();
    EXPECT_EQ(Seen({{0, 150}, {-300, -300}}), "rr");
}

TEST_F(UiDrawing, AKeptScreenShowsEachOfItsShapesWhereverTheyLie) {
    // Kept from frame to frame, and spread from corner to corner; the view around them is not.
    Spawn(R"(
Canvas: {}
children:
  - {repeat: 40, position: [$(i * 20 - 400), $(i * 10 - 200)], Rect: {size: 16}, Box: {colour: "#FF0000", radius: 6, rim: 2, rimColour: "#FF0000", shadow: 4}})");
    // Each look draws a frame: the second draws the layer, and the third only lays it over the screen.
    for (int frame = 1; frame <= 3; ++frame) {
        // The row of shapes rises from the lower left to the upper right: copy 0 is at -400, -200,
        // copy 20 at 0, 0 and copy 39 at 380, 190. The last two points are the opposite corners,
        // where nothing may appear.
        EXPECT_EQ(Seen({{-400, -200}, {0, 0}, {380, 190}, {-380, 190}, {380, -200}}), "rrr..") << frame;
    }
}

TEST_F(UiDrawing, ATagInTheWorldFacesTheCameraShrinksWithDistanceAndTakesNoTouch) {
    Spawn("{rotation: [0, 180, 0], Camera: {fieldOfView: 90}}");
    // Turned by 90 degrees, the tag would be seen edge-on if it did not face the camera. At a
    // scale of 0.01 its 200 units are 2 in the world.
    Object& tag = Spawn(R"(
position: [0, 0, -2]
rotation: [0, 90, 0]
scale: 0.01
Canvas: {inWorld: true}
Rect: {size: 200}
Box: {colour: "#FF0000", fill: 0.5})");
    Step();
    // The half fill also shows that the tag is not mirrored: its painted half must be on the left.
    EXPECT_EQ(Seen({{-250, 0}, {-100, 0}, {100, 0}}), "rr.");
    EXPECT_EQ(ui::Screen::Get().HitAt(Input::ScreenSize() / 2.0f), nullptr);

    // Twice as far away, the tag is half as wide, so the point at -250 is now outside and the one
    // at -100 still inside.
    tag.SetPosition({0, 0, -4});
    Step();
    EXPECT_EQ(Seen({{-250, 0}, {-100, 0}}), ".r");
    // Now the tag is behind the camera.
    tag.SetPosition({0, 0, 4});
    Step();
    EXPECT_EQ(Seen({{-100, 0}, {100, 0}}), "..");
}

} // namespace
} // namespace strivane
