/*
 * Draws small worlds into an offscreen picture of 320 by 180 and judges them by the colour of
 * single pixels. The fixture writes two models, then spawns the sun, the floor and the camera;
 * each test adds its own things and asks about points of the world. Such a question runs a frame,
 * takes a screenshot and projects the point into it, so it also moves time on.
 */
#include "platform/render/bitmap.h"
#include "platform/render/camera.h"
#include "platform/render/object_view.h"
#include "platform/render/quality.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"
#include "support/engine_fixture.h"

namespace strivane {
namespace {

/// Looks along -z, as in a race, at a white floor under a sun that stands toward +x.
class Drawing : public test::EngineFixture {
protected:
    Drawing()
        : EngineFixture([](EngineOptions& adjusted) {
              adjusted.display = Display::Offscreen;
              adjusted.width = 320;
              adjusted.height = 180;
          }) {
        WriteContent("models/red.yaml", "{shape: box, stand: true, size: [1, 2, 1], colour: '#FF0000'}");
        WriteContent("models/floor.yaml", "{shape: quad, size: 100, rotation: [-90, 0, 0]}");
        Spawn(R"(
Lighting: {sunHeading: 90, sunHeight: 45}
children:
  - {name: Floor, ModelRenderer: {model: floor}}
  - {position: [0, 5, 10], rotation: [20, 180, 0], Camera: {}})");
    }

    /// The red, green and blue on the screen where a point of the world is.
    glm::ivec3 SeenAt(const Vec3& point) {
        // The step comes first so that changes made since the last frame are in the picture.
        Step();
        const Bitmap shot = engine->Screenshot();
        const Vec2 place = Vec2(*Camera::Main()->Project(point)) * Vec2(shot.width, shot.height);
        // Projection and bitmap count y from opposite edges, hence the flip: a projected y of 0.25
        // gives 45 and so row 180 - 1 - 45 = 134.
        const std::uint8_t* pixel = shot.At(static_cast<int>(place.x), shot.height - 1 - static_cast<int>(place.y));
        return {pixel[0], pixel[1], pixel[2]};
    }
    // White floor has equal channels, lit or shaded, so it never counts as red.
    bool IsRed(const Vec3& point) {
        const glm::ivec3 seen = SeenAt(point);
        return seen.r > seen.g + 80;
    }
    // Meant for points on the white floor, since it looks at one channel and would judge a model
    // in the way by its own colour.
    bool IsShaded(const Vec3& point) { return SeenAt(point).r < 200; }
};

TEST_F(Drawing, PlusXIsOnTheLeftAndAModelIsWhereItProjects) {
    Spawn("{position: [4, 0, 0], ModelRenderer: {model: red}}");
    EXPECT_TRUE(IsRed({4, 1, 0.5f}));
    EXPECT_FALSE(IsRed({-4, 1, 0.5f}));
    EXPECT_LT(Camera::Main()->Project({4, 1, 0})->x, 0.5f);
    // The camera stands at z = 10 and looks along -z, so z = 20 is behind it and has no
    // projection.
    EXPECT_FALSE(Camera::Main()->Project({0, 5, 20}));
}

TEST_F(Drawing, AShadowFallsAwayFromTheSunFollowsItsCasterAndEndsAtTheDistance) {
    Object& box = Spawn("ModelRenderer: {model: red}");
    // With the sun 45 degrees high, a box 2 high throws a shadow 2 long toward -x. It covers x
    // from -2.5 to -0.5 here, and from 0.5 to 2.5 once the box stands at 3.
    EXPECT_TRUE(IsShaded({-1.5f, 0, 0}));
    EXPECT_FALSE(IsShaded({1.5f, 0, 0}));
    box.SetPosition({3, 0, 0});
    EXPECT_FALSE(IsShaded({-1.5f, 0, 0}));
    EXPECT_TRUE(IsShaded({1.5f, 0, 0}));
    // The point is about 11.3 from the camera, so a distance of 6 leaves it without a shadow.
    Quality::Get().shadowDistance = 6;
    EXPECT_FALSE(IsShaded({1.5f, 0, 0}));
}

TEST_F(Drawing, SceneryIsMergedAndCulledAndTakesItsShadowsAlongWhenMoved) {
    // The scale of -1 mirrors each box, which reverses the winding of its triangles; merging must
    // still leave the outer faces visible.
    Object& scenery = Spawn(R"(
Scenery: {}
children:
  - {repeat: 2000, position: [0, 0, $(-i)], scale: [-1, 1, 1], ModelRenderer: {model: red}}
  - {name: Lamp, position: [6, 0, 0], ModelRenderer: {model: red, moving: true}})");
    EXPECT_TRUE(IsRed({0, 1, 0.5f}));
    EXPECT_TRUE(IsShaded({-1.5f, 0, 0}));
    engine->Draw();
    EXPECT_LT(Renderer::Get().statistics.drawCalls, 25);
    // A box has 12 triangles, so fewer than 200 of the 2000 boxes may be drawn.
    EXPECT_LT(Renderer::Get().statistics.triangles, 200 * 12);

    EXPECT_TRUE(IsRed({6, 1, 0.5f}));
    // The lamp is marked as moving, so it must be able to vanish while the rest of the scenery
    // stays.
    scenery.Find("Lamp")->SetActive(false);
    EXPECT_FALSE(IsRed({6, 1, 0.5f}));

    scenery.SetPosition({-4, 0, 0});
    EXPECT_TRUE(IsRed({-4, 1, 0.5f}));
    EXPECT_FALSE(IsRed({0, 1, 0.5f}));
    EXPECT_FALSE(IsShaded({-1.5f, 0, 0}));
    EXPECT_TRUE(IsShaded({-5.5f, 0, 0}));
}

TEST_F(Drawing, TheShadowsOfManyThingsApartLeaveWithThem) {
    // The ground is scenery, as in a race, so that only the boxes' shadows are drawn again each frame. In a diagonal
    // line, so that none hides another's shadow from the camera.
    World::Find("Floor")->SetActive(false);
    Spawn("{Scenery: {}, children: [{ModelRenderer: {model: floor}}]}");
    // Neighbours are 1.5 apart in z but 1 deep, so their shadows, which run along x, do not
    // overlap.
    Object& boxes = Spawn(R"(
children: [{repeat: 8, position: [$(4 - 1.5 * i), 0, $(-1.5 * i)], ModelRenderer: {model: red}}])");
    std::vector<Vec3> shadows;
    for (const Object* box : boxes.Children()) {
        shadows.push_back(box->Position() - Vec3(1.5f, 0, 0));
    }
    for (const Vec3& shadow : shadows) {
        EXPECT_TRUE(IsShaded(shadow)) << shadow.x << ", " << shadow.z;
    }
    boxes.SetActive(false);
    for (const Vec3& shadow : shadows) {
        EXPECT_FALSE(IsShaded(shadow)) << shadow.x << ", " << shadow.z;
    }
}

TEST_F(Drawing, ASubjectIsSeenOnlyByItsOwnCameraAndAGhostOnlyOnce) {
    Object& stage = Spawn(R"(
children:
  - {name: Lens, position: [0, 1, 5], rotation: [0, 180, 0], Camera: {subject: Figure}}
  - name: Figure
    children: [{each: [-2, 0], position: [0, 0, $item], ModelRenderer: {model: red, opacity: 0.5}}])");
    EXPECT_FALSE(IsRed({0, 1, 0.5f}));
    const Bitmap portrait = ObjectView().Capture(stage.Find("Lens")->Require<Camera>(), 32, 32);
    // Half opacity gives an alpha of 128. Blending both boxes, one behind the other, would give
    // about 191.
    EXPECT_NEAR(portrait.At(16, 16)[3], 128, 2);
    EXPECT_GT(portrait.At(16, 16)[0], portrait.At(16, 16)[1] + 150);
    EXPECT_EQ(portrait.At(1, 30)[3], 0);
}

TEST_F(Drawing, ParticlesAgeThroughFramesThatAreNotDrawn) {
    Spawn(R"(ParticleEmitter: {burst: 1, life: 2, speed: 2, spread: 0, size: 1, look: square, colours: ["#FF0000"]})");
    StepSeconds(1);
    EXPECT_TRUE(IsRed({0, 2, 0}));
    StepSeconds(1.5);
    EXPECT_FALSE(IsRed({0, 2, 0}));
    // A particle that outlived its 2 seconds would have risen to y = 5 by now.
    EXPECT_FALSE(IsRed({0, 5, 0}));
}

} // namespace
} // namespace strivane
