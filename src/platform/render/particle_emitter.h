#pragma once

#include "platform/base/colour.h"
#include "platform/render/stage.h"

namespace strivane {

enum class ParticleLook { Soft, Puff, Square, Star, Ring };
STRIVANE_ENUM(ParticleLook, Soft, Puff, Square, Star, Ring)
inline constexpr int kParticleLooks = 5;

/// Sparks, smoke, flames and confetti: a burst, a stream, or both, sent along its object's +y, in game time. A
/// particle's place follows from its age alone, so nothing is spent on a frame that is not drawn. Switching the emitter
/// off removes its particles; Stop lets them live out. docs/models.md describes the fields.
class ParticleEmitter : public Drawable {
public:
    bool playOnEnable = true;
    int burst = 0;
    float rate = 0;
    float duration = 0;
    /// These three are each a least and a most.
    Vec2 life{0.6f, 1};
    Vec2 speed{1, 2};
    Vec2 size{0.2f, 0.3f};
    float grow = 1;
    float spread = 180;
    Vec3 area;
    float gravity = 0;
    float drag = 0;
    float spin = 0;
    float stretch = 0;
    bool follow = false;
    ParticleLook look = ParticleLook::Soft;
    std::vector<Colour> colours{kWhite};
    bool confetti = false;
    float additive = 0;

    /// Sends the burst and starts the stream.
    void Play();
    void Stop();

    void OnEnabled() override;
    void Submit(DrawList& list) override;

    STRIVANE_FIELDS(ParticleEmitter, playOnEnable, burst, rate, duration, life, speed, size, grow, spread, area,
                    gravity, drag, spin, stretch, follow, look, colours, confetti, additive)

private:
    struct Particle {
        double born;
        /// In the world, or with `follow` relative to the emitter's place.
        Vec3 origin;
        Vec3 velocity;
        float life;
        float size;
        /// 0..1: picks its turn, and its colour as confetti.
        float lot;
    };

    float Chance();
    void Emit(double when, const Mat4& placement);
    /// Emits all that has become due since the last time.
    void CatchUp(double now, const Mat4& placement);
    Colour ColourOf(const Particle& particle, float progress) const;
    void SubmitParticle(DrawList& list, const Particle& particle, float age, const Vec3& base) const;

    std::vector<Particle> _particles;
    std::uint64_t _drawsOfChance = 0;
    double _started = 0;
    double _ends = 0;
    double _caughtUp = 0;
    Vec3 _lastPlace;
    bool _burstDue = false;
};

} // namespace strivane
