#pragma once

#include "platform/base/colour.h"
#include "platform/scene/component.h"

namespace strivane {

/// The light, the sky and the air. The defaults are a sunny afternoon. Light is added as it is written, so a white
/// surface in full sun is `skyLight + sun`; keep that near white.
struct Atmosphere {
    /// Degrees: how far round from +z toward +x the sun stands, and how high.
    float sunHeading = 50;
    float sunHeight = 50;
    Colour sun{0.42f, 0.34f, 0.17f};
    /// What falls on a surface that faces up, and on one that faces down, in sun and in shade alike.
    Colour skyLight{0.66f, 0.71f, 0.86f};
    Colour groundLight{0.74f, 0.66f, 0.66f};
    /// Catches the edges of things, to lift them off what is behind.
    Colour rim{0.26f, 0.28f, 0.32f};

    /// The sky, from the horizon up. Haze has the colour of the sky behind it.
    Colour horizon{0.87f, 0.94f, 0.98f};
    Colour sky{0.50f, 0.78f, 0.99f};
    Colour zenith{0.20f, 0.52f, 0.95f};
    /// Nothing is drawn beyond the haze's end but the backdrop.
    float hazeStart = 30;
    float hazeEnd = 130;
    /// How much of the sky shows in the backdrop, 0..1.
    float backdropHaze = 0.35f;

    /// The ground on which shadows fall: at most so far ahead of the camera, and so wide. Less is sharper.
    float shadowLength = 70;
    float shadowWidth = 36;

    /// The direction toward the sun.
    Vec3 ToSun() const;

    STRIVANE_FIELDS(Atmosphere, sunHeading, sunHeight, sun, skyLight, groundLight, rim, horizon, sky, zenith, hazeStart,
                    hazeEnd, backdropHaze, shadowLength, shadowWidth)
};

class Camera;

/// Gives the scene its atmosphere; on the object of a camera with a subject, that camera's picture alone.
class Lighting : public Component, public Atmosphere {
public:
    /// What the camera sees by; the defaults when there is no Lighting for it.
    static const Atmosphere& For(const Camera& camera);

    void OnEnabled() override;
    void OnDisabled() override;

    STRIVANE_FIELDS_AFTER(Atmosphere, Lighting)
};

} // namespace strivane
