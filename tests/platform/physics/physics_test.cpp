/*
 * Steps small scenes of boxes, characters and bodies, and checks where things end up and which
 * contacts are told. A walker component moves its character at a constant velocity on each fixed
 * step and notes the contacts by name. The fixture lays a road whose top is at height 0, and the
 * expected places follow from sizes and speeds. Gravity is not added for characters here: a test
 * gives them a downward velocity if they are to fall.
 */
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

namespace strivane::test {
namespace {

using testing::ElementsAre;

/// Walks its character, and writes down what touches it.
struct Walker : Component {
    // The check lets the same component sit on a plain trigger, such as Zone, which only listens.
    // The velocity is per second, so it is scaled to one fixed step.
    void OnFixedStep() override {
        if (auto* character = GetObject().Get<CharacterController>()) {
            character->Move(velocity * Clock::kFixedStep);
        }
    }
    void OnTriggerEnter(Collider& other) override { heard.push_back("enter " + other.GetObject().Name()); }
    void OnTriggerStay(Collider& /*other*/) override { ++stays; }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.GetObject().Name()); }
    void OnCollisionEnter(Collider& other) override { heard.push_back("hit " + other.GetObject().Name()); }

    Vec3 velocity;
    std::vector<std::string> heard;
    int stays = 0;
    STRIVANE_FIELDS(Walker, velocity)
};

class PhysicsTest : public EngineFixture {
protected:
    PhysicsTest() { Begin(); }

    // Apart from the constructor, because a test that restarts the engine has to register the type
    // and lay the road again.
    void Begin() {
        Register<Walker>();
        // The box is 2 high with its centre at -1, so its top is at 0. It reaches 300 to either
        // side of the origin along z.
        Spawn("{name: Road, BoxCollider: {size: [20, 2, 600], center: [0, -1, 0]}}");
    }

    Object& SpawnWalker(const Vec3& position, const Vec3& velocity) {
        // The centre is at half the height, so the object's position is at the feet and reads 0
        // when standing on the road.
        Object& walker = Spawn("{name: Walker, CharacterController: {height: 1.6, radius: 0.3, center: [0, 0.8, 0]},"
                               " Walker: {}}",
                               {.position = position});
        walker.Require<Walker>().velocity = velocity;
        return walker;
    }
};

TEST_F(PhysicsTest, ACharacterLandsAndKeepsItsFullSpeedOverTheSeamsOfTheGround) {
    // Slabs of 4 at every 9 units lie level with the road, so the character crosses edge after
    // edge on its way.
    Spawn("children: [{repeat: 6, position: [0, -1, $(-9 * i)], BoxCollider: {size: [20, 2, 4]}}]");
    Object& walker = SpawnWalker({1, 3, 0}, {0, -30, -6});
    const auto& body = walker.Require<CharacterController>();
    Step(2);
    // A fall of 3 at 30 per second takes a tenth of a second, so after two frames it is still in
    // the air.
    EXPECT_FALSE(body.IsGrounded());
    Step(598);
    EXPECT_TRUE(body.IsGrounded());
    EXPECT_EQ(walker.Position().x, 1);
    EXPECT_NEAR(walker.Position().y, 0, 1e-4);
    // 600 frames are 10 s, and 6 per second makes 60, also with the time spent falling. An edge
    // that caught the character would leave it short of that.
    EXPECT_NEAR(walker.Position().z, -60, 0.01);
}

TEST_F(PhysicsTest, ACharacterIsStoppedByABeamUntilItDucksAndClimbsARamp) {
    Spawn("{name: Beam, position: [0, 1.5, -3], BoxCollider: {size: [4, 1, 1]}}");
    Spawn("{name: Ramp, position: [0, 0, -12], rotation: [20, 0, 0], BoxCollider: {size: [4, 0.2, 12]}}");
    Object& walker = SpawnWalker({}, {0, -8, -6});
    StepSeconds(2);
    // The beam's near face is at -3 + 0.5 = -2.5, and the character's radius of 0.3 stops it at
    // -2.2.
    EXPECT_NEAR(walker.Position().z, -2.2, 0.02);
    EXPECT_THAT(walker.Require<Walker>().heard, ElementsAre("hit Road", "hit Beam"));

    auto& body = walker.Require<CharacterController>();
    // The beam's underside is at 1, so a height of 0.7 fits beneath it. The centre must follow to
    // half the new height, or the feet would no longer be at the object's position.
    body.SetHeight(0.7f);
    body.SetCenter({0, 0.35f, 0});
    ASSERT_TRUE(StepUntil([&] { return walker.Position().z < -16; }, 2.5));
    // At z = -16 the character is 4 past the ramp's centre, where 4 * tan(20 degrees) is about
    // 1.46. Half the ramp's thickness and the round foot add a little more.
    EXPECT_NEAR(walker.Position().y, 1.6, 0.1);
    EXPECT_TRUE(body.IsGrounded());
}

TEST_F(PhysicsTest, CharactersBlockEachOtherUnlessTheyIgnoreEachOther) {
    Object& ahead = SpawnWalker({0, 0, -2}, {});
    Object& behind = SpawnWalker({}, {0, 0, -3});
    StepSeconds(1);
    // Two radii of 0.3 keep the centres 0.6 apart: -2 + 0.6 = -1.4.
    EXPECT_NEAR(behind.Position().z, -1.4, 0.02);
    behind.Require<Collider>().Ignore(ahead.Require<Collider>());
    StepSeconds(1);
    EXPECT_LT(behind.Position().z, -4);
}

TEST_F(PhysicsTest, ATriggerHearsEnterStayAndExitAlsoAfterItsParentHasMoved) {
    Object& pattern = Spawn(R"(
children:
  - {name: Zone, position: [0, 0, -3], BoxCollider: {trigger: true, size: [2, 2, 2]}, Walker: {}}
  - {repeat: 200, name: Other, position: [1.5, 0, $(-i)], BoxCollider: {trigger: true, size: 2}})");
    const auto& zone = pattern.Find("Zone")->Require<Walker>();
    const auto& walker = SpawnWalker({}, {0, 0, -5}).Require<Walker>();
    StepSeconds(2);
    EXPECT_THAT(zone.heard, ElementsAre("enter Walker", "exit Walker")) << "still colliders never meet";
    EXPECT_THAT(walker.heard, ElementsAre("hit Road", "enter Zone", "exit Zone"));
    // Contact lasts for the zone's depth of 2 and a radius at both ends, 2.6 in all, which at 5
    // per second is 0.52 s.
    EXPECT_NEAR(zone.stays, 25, 1);

    // The walker has come to z = -10 and the zone is now at -13, ahead of it again. A second enter
    // and exit make four entries.
    pattern.SetPosition({0, 0, -10});
    StepSeconds(2);
    EXPECT_EQ(zone.heard.size(), 4);
}

TEST_F(PhysicsTest, ARayMeetsTheNearestColliderOfItsLayer) {
    Spawn(R"(
children:
  - {name: Around, layer: Trap, BoxCollider: {size: 3}}
  - {name: Decor, position: [0, 0, -2], BoxCollider: {}}
  - {name: Far, layer: Trap, position: [0, 0, -8], SphereCollider: {}}
  - {name: Near, layer: Trap, position: [0, 0, -5], scale: 2, BoxCollider: {trigger: true}})");
    // The ray starts inside Around, which must not count as a hit, and Decor is passed over
    // because it is not in the layer asked for.
    const auto cast = [](float x, float length) { return Physics::CastRay({x, 0, 0}, {x, 0, -length}, "Trap"); };
    ASSERT_TRUE(cast(0, 9));
    EXPECT_EQ(cast(0, 9)->collider->GetObject().Name(), "Near");
    // Near has a side of 1 scaled by 2, so its face is at -5 + 1 = -4. That is why a ray of 3.9
    // falls short and one at x = 1.1 passes beside it.
    EXPECT_NEAR(cast(0, 9)->distance, 4, 0.02);
    EXPECT_FALSE(cast(0, 3.9f));
    EXPECT_FALSE(cast(1.1f, 9));
    World::Find("Near")->SetActive(false);
    // Without Near the ray goes on to the sphere at -8, which has a radius of 0.5. An inactive
    // object no longer stops rays.
    EXPECT_NEAR(cast(0, 9).value().distance, 7.5, 0.02);
}

TEST_F(PhysicsTest, BodiesRestUntilReleasedThenTumbleTheSameWayEveryRun) {
    const auto run = [&] {
        Object& pile = Spawn(R"(
children:
  - {repeat: 4, name: Crate$i, position: [$(i * 0.3), $(2 + i * 1.1), 0],
     BoxCollider: {trigger: true}, RigidBody: {gravity: false}})");
        StepSeconds(1);
        // Without gravity the crate must not have moved at all, hence the exact comparison.
        EXPECT_EQ(pile.Find("Crate0")->Position().y, 2);
        std::vector<Vec3> places;
        for (Object* crate : pile.Children()) {
            crate->Require<RigidBody>().SetGravity(true);
            crate->Require<Collider>().SetTrigger(false);
            crate->Require<RigidBody>().Launch({crate->Position().x * 4, 0, -3}, {1, 2, 3});
        }
        StepSeconds(5);
        for (const Object* crate : pile.Children()) {
            // A crate with a side of 1 that lies flat on the road has its centre at 0.5.
            EXPECT_NEAR(crate->Position().y, 0.5, 0.06);
            EXPECT_LT(crate->Position().z, -0.5);
            places.push_back(crate->Position());
        }
        return places;
    };
    const auto first = run();
    // Clears away the first pile, so that the second run starts from the same state. The places
    // are then compared exactly, without a tolerance.
    RestartEngine();
    Begin();
    EXPECT_EQ(run(), first);
}

TEST_F(PhysicsTest, ACharacterShovesAFallenBodyWithoutSlowing) {
    Object& crate = Spawn("{position: [0, 0.5, -3], BoxCollider: {}, RigidBody: {}}");
    Object& walker = SpawnWalker({}, {0, 0, -4});
    StepSeconds(1.5);
    // 1.5 s at 4 per second is 6, the full way, although the crate stood at -3 in its path.
    EXPECT_NEAR(walker.Position().z, -6, 0.01);
    EXPECT_LT(crate.Position().z, -4);
}

} // namespace
} // namespace strivane::test
