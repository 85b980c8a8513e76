/*
 * Changes a runner's speed on contact and gives control back on exit. `IsChangingSpeed` is the
 * lock between the two.
 */
#include "race/hazards/speed_zone.h"

#include "platform/physics/collider.h"
#include "race/required_parts.h"
#include "race/runner/player_control.h"

namespace strivane {

void ControlPlayerSpeed::OnLoaded() {
    _audioSource = RequiredComponent<AudioSource>(GetObject(), "AudioSource");
}

void ControlPlayerSpeed::OnTriggerStay(Collider& other) {
    PlayerControl* runner = PlayerControl::Of(other.GetObject());
    if (runner == nullptr || !runner->AllReferencesSet || runner->IsChangingSpeed || runner->IsJumping) {
        return;
    }
    _audioSource->Play();
    // Makes later stay calls return early, so sound and speed are set once per visit.
    runner->IsChangingSpeed = true;
    if (SpeedChangerType == RoadType::Slider) {
        runner->NewSpeed = runner->PlayerTopSpeed * SpeedChangeRate;
    } else if (!runner->IsShielded() && !runner->IsProtected) {
        // A top speed of 10 at rate 2 becomes 5 here, against 20 on a slider; a rate of zero or
        // less gives 1 instead of a division.
        runner->NewSpeed = SpeedChangeRate > 0 ? runner->PlayerTopSpeed / SpeedChangeRate : 1;
    }
}

void ControlPlayerSpeed::OnTriggerExit(Collider& other) {
    if (PlayerControl* runner = PlayerControl::Of(other.GetObject())) {
        runner->IsChangingSpeed = false;
    }
}

} // namespace strivane
