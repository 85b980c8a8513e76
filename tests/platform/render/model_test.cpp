/*
 * Checks the shapes that models are built from, and how a model's joints become objects. Shapes
 * are read from YAML, cut into triangles and measured by volume, which shows gaps and triangles
 * that face the wrong way. Models are written as files and loaded either through a renderer or
 * directly, the latter to check the messages for mistakes.
 */
#include "platform/data/read_data.h"
#include "platform/render/model_renderer.h"
#include "platform/render/shape.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

#include <numbers>

namespace strivane {
namespace {

/// Right only for a surface that is closed and faces outward everywhere.
double VolumeOf(const Geometry& geometry) {
    // Adds up signed tetrahedra from this point to each triangle. Its place cancels out only if
    // the surface is closed, so an odd point away from the centre lets a gap show in the sum.
    const Vec3 anywhere(0.3f, -2, 1.1f);
    double volume = 0;
    for (const Geometry::Triangle& triangle : geometry.triangles) {
        // The facing is as long as twice the triangle's area, so a sixth of the product is a third
        // of area times height.
        volume += glm::dot(geometry.points[triangle[0]].position - anywhere, geometry.FacingOf(triangle)) / 6;
    }
    return volume;
}

TEST(Shape, IsClosedAndFacesOutwardAlsoInAMirror) {
    constexpr double kPi = std::numbers::pi;
    // Volumes follow from the plain formulas. The rounded box has a core of 1, six slabs of 0.5
    // that make 3, twelve quarter cylinders that make 3 * pi / 4, and eight corners that make one
    // ball of pi / 6. The prism is a square of 4 with a notch of 1, times its depth of 2; its
    // outline also has a point on a straight edge and repeats its first point.
    const std::pair<const char*, double> cases[] = {
        {"{shape: box, size: [1, 2, 3]}", 6},
        {"{shape: box, size: 2, round: 0.5}", 1 + 3 + 3 * kPi / 4 + kPi / 6},
        {"{shape: box, size: [2, 1, 2], taper: [1, 0]}", 2},
        {"{shape: sphere, size: [2, 4, 6]}", 8 * kPi},
        {"{shape: dome, size: [2, 3, 2]}", 2 * kPi},
        {"{shape: capsule, size: [2, 5, 2]}", 3 * kPi + 4 * kPi / 3},
        {"{shape: cylinder, size: [2, 3, 2]}", 3 * kPi},
        {"{shape: cone, size: [2, 3, 2]}", kPi},
        {"{shape: torus, radius: 2, thickness: 1}", kPi * kPi},
        {"{shape: torus, radius: 2, thickness: 1, arc: 180}", kPi * kPi / 2},
        {"{shape: lathe, points: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]]}", 5 * kPi},
        {"{shape: prism, depth: 2, points: [[0, 0], [0, 2], [1, 1], [2, 2], [2, 0], [1, 0], [0, 0]]}", 6},
        {"{shape: tube, thickness: 2, smooth: 3, path: [[0, 0, 0], [0, 2, 0], [0, 5, 0]]}", 5 * kPi},
    };
    for (const auto& [yaml, volume] : cases) {
        Geometry geometry = ReadAs<Shape>(ParseYaml(yaml, "shape")).Tessellate(4);
        // Flat triangles only come near a round surface, hence the 2 percent.
        EXPECT_NEAR(VolumeOf(geometry), volume, volume * 0.02) << yaml;
        // A mirror reverses the order of each triangle's corners. Unless Transform turns them
        // back, the volume comes out negative.
        geometry.Transform(Compose({}, {}, {-1, 1, 1}));
        EXPECT_NEAR(VolumeOf(geometry), volume, volume * 0.02) << yaml;
    }
}

using Models = test::EngineFixture;

TEST_F(Models, JointsBecomeObjectsOnceAndKeepWhatHangsOnThem) {
    WriteContent("models/figure.yaml", R"(
params: {neck: 1}
children:
  - {name: Hips, joint: true, position: [0, 1, 0], children: [{name: Head, joint: true, position: [0, $neck, 0]}]})");
    Object& figure = Spawn(R"(
ModelRenderer: {model: {file: figure, neck: 0.5}}
children: [{name: Hips, children: [{name: Head, children: [{name: Hat}]}]}])");
    // The joint Head takes the object that is already there, so the hat moves with it: 1 for the
    // hips and 0.5 for the neck given here.
    EXPECT_EQ(figure.Find("Hips/Head/Hat")->Position(), Vec3(0, 1.5f, 0));
    // A copy already has its Hips, so a second one must not be made for it.
    EXPECT_EQ(World::Copy(figure).Children().size(), 1u);
    // Without children of its own the figure gets its joints from the model, with the default neck
    // of 1.
    EXPECT_EQ(Spawn("ModelRenderer: {model: figure}").Find("Hips/Head")->Position(), Vec3(0, 2, 0));
}

TEST_F(Models, AMistakeIsReportedWithItsPlaceEvenWithoutGl) {
    const std::pair<const char*, const char*> cases[] = {
        {"{shape: box, radios: 1}", "unknown field"},
        {"{shape: prism, points: [[0, 0]]}", "a prism 3"},
        {"{shape: sphere, sides: 1000000}", "sides"},
        {"{shape: box, picture: nowhere}", "nowhere.svg"},
        {"{shape: box, picture: torn}", "not a whole SVG"},
        {"{mirror: x, children: [{name: Arm, joint: true}]}", "a joint"},
    };
    WriteContent("pictures/torn.svg", "<svg><rect");
    int number = 0;
    for (const auto& [yaml, why] : cases) {
        const std::string name = "bad" + std::to_string(++number);
        WriteContent("models/" + name + ".yaml", std::string("children:\n  - ") + yaml);
        EXPECT_THAT([&] { ModelAsset::Load(name); },
                    testing::ThrowsMessage<DataError>(
                        testing::AllOf(testing::HasSubstr(name + ".yaml:2"), testing::HasSubstr(why))));
    }
}

} // namespace
} // namespace strivane
