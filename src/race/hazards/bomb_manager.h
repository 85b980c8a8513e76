#pragma once

#include "platform/scene/component.h"

namespace strivane {

class AudioSource;

/// The bomb that the trap power drops. The first other runner to touch it sets it off or, if shielded, defuses it.
class BombManager : public Component {
public:
    Handle<Object> WhoAddedBomb;
    /// The explosion, a hidden child.
    Handle<Object> ParticleSystemBump;
    /// On the explosion, which outlives the bomb.
    Handle<AudioSource> audiosourceTrap;
    float BombLifetime = 30;
    bool IsExploded = false;

    void OnStart() override { GetObject().Destroy(BombLifetime); }
    void OnTriggerEnter(Collider& other) override;

    STRIVANE_FIELDS(BombManager, ParticleSystemBump, audiosourceTrap, BombLifetime)
};

/// Frees an explosion from the object that it belongs to, shows it, and destroys it when it has played.
void SetOffExplosion(Object& explosion);

} // namespace strivane
