/*
 * Works out the sun's direction and picks the atmosphere for a camera from the Stage's list, which
 * Lighting components join when enabled and leave when disabled.
 */
#include "platform/render/lighting.h"

#include "platform/render/camera.h"
#include "platform/render/stage.h"

#include <algorithm>

namespace strivane {

Vec3 Atmosphere::ToSun() const {
    // A lower sun's shadows would be endless.
    constexpr float kLowest = 10;
    return FromEuler({-std::clamp(sunHeight, kLowest, 90.0f), sunHeading, 0}) * kForward;
}

const Atmosphere& Lighting::For(const Camera& camera) {
    static constexpr Atmosphere kDefault;
    const Atmosphere* found = &kDefault;
    for (const Lighting* lighting : Stage::Get().lightings) {
        const Camera* beside = lighting->GetObject().Get<Camera>();
        if (beside == &camera) {
            return *lighting;
        }
        // The last match in the list wins, while a Lighting beside the camera itself ends the
        // search. A camera with a subject takes no shared one.
        if (!camera.subject && (beside == nullptr || !beside->subject)) {
            found = lighting;
        }
    }
    return *found;
}

void Lighting::OnEnabled() {
    Stage::Get().lightings.push_back(this);
}

void Lighting::OnDisabled() {
    std::erase(Stage::Get().lightings, this);
}

} // namespace strivane
