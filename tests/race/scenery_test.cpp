/*
 * Checks when the lights of cars switch their bulb on and off, by spawning a lamp with a child
 * named Bulb.
 */
#include "game_support/game_fixture.h"

namespace strivane::test {
namespace {

using Lights = GameFixture;

TEST_F(Lights, ATailLightBlinksEvenlyAndRestsWhileItIsHidden) {
    Object& lamp = Spawn("{FlashLightBackCarScript: {Flash: Bulb}, children: [{name: Bulb}]}");
    const Object& bulb = *lamp.Find("Bulb");
    StepSeconds(0.75);
    EXPECT_FALSE(bulb.IsActiveSelf());
    lamp.SetActive(false);
    // The bulb's own flag is read, as hiding the lamp must leave it unchanged. Half a second after
    // the lamp returns, the bulb must be on.
    StepSeconds(0.5);
    EXPECT_FALSE(bulb.IsActiveSelf());
    lamp.SetActive(true);
    StepSeconds(0.5);
    EXPECT_TRUE(bulb.IsActiveSelf());
}

TEST_F(Lights, AFrontLightFlickersOnlyInTheMenu) {
    for (const std::string scene : {"Main", "Elsewhere"}) {
        EnterScene(scene, "[{FlashFrontLightScript: {Flash: Bulb}, children: [{name: Bulb}], name: Lamp}]");
        const Object& bulb = *World::Find("Lamp")->Find("Bulb");
        // Elsewhere the bulb must stay off for the full five seconds.
        EXPECT_EQ(StepUntil([&] { return bulb.IsActiveSelf(); }, 5), scene == "Main") << scene;
    }
}

} // namespace
} // namespace strivane::test
