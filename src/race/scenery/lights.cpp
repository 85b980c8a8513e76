/*
 * Runs two kinds of lamp, one from a task that switches at random and one from a looping sequence.
 */
#include "race/scenery/lights.h"

#include "core/const_variable.h"
#include "platform/base/random.h"
#include "platform/scene/world.h"

namespace strivane {

void FlashFrontLightScript::OnCreated() {
    Flash->SetActive(false);
    Run(Flicker());
}

Task FlashFrontLightScript::Flicker() {
    // Checked after each switch. Once another scene is current the task ends for good, and a lamp
    // created there stays dark.
    while (World::SceneName() == ConstVariable::Scenes::MainScene) {
        toStart = static_cast<float>(Random::Range(0, 2));
        co_await Seconds(toStart);
        Flash->SetActive(!Flash->IsActiveSelf());
    }
}

void FlashLightBackCarScript::OnCreated() {
    // With a Duration of 1 the lamp is lit for 0.5 seconds and dark for 0.5.
    seq = Sequence(this)
              .Call([this] { Flash->SetActive(true); })
              .Wait(Duration / 2)
              .Call([this] { Flash->SetActive(false); })
              .Wait(Duration / 2);
    seq.Loop(Tween::kForever);
}

} // namespace strivane
