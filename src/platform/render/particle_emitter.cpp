/*
 * Makes particles and turns the living ones into quads that face the viewer. Play only notes the
 * time and place; Submit, when the emitter is within the haze, has CatchUp emit what fell due
 * since the last catch-up, each with its own birth time. SubmitParticle then works out place,
 * size, turn and colour from the age, without changing the particle. Times come from Clock, and a
 * skipped frame is made up for by the next one drawn.
 */
#include "platform/render/particle_emitter.h"

#include "platform/base/clock.h"
#include "platform/base/random.h"
#include "platform/render/draw_list.h"

#include <glm/trigonometric.hpp>

#include <algorithm>

namespace strivane {
namespace {

constexpr std::size_t kMostParticles = 600;
constexpr float kFullTurn = 6.2831853f;
/// The part of its life after which a particle starts to fade.
constexpr float kFadeFrom = 0.65f;
/// Particles fade between these distances from the eye, or a trail would end up filling the screen.
constexpr float kGoneWithin = 0.8f;
constexpr float kWholeBeyond = 2;

} // namespace

void ParticleEmitter::OnEnabled() {
    Drawable::OnEnabled();
    _particles.clear();
    _burstDue = false;
    // An end at 0 lies before any birth, so the stream stays off until Play.
    _ends = 0;
    if (playOnEnable) {
        Play();
    }
}

void ParticleEmitter::Play() {
    _started = _caughtUp = Clock::Now();
    // A duration of 0 means the stream has no end of its own and runs until Stop.
    _ends = duration > 0 ? _started + duration : std::numeric_limits<double>::max();
    _lastPlace = GetObject().Position();
    _burstDue = true;
}

void ParticleEmitter::Stop() {
    // Taking the lesser time keeps a late Stop from lengthening a stream that has already ended.
    _ends = std::min(_ends, Clock::Now());
}

float ParticleEmitter::Chance() {
    constexpr float kRange = 1 << 24;
    // The emitter's index in the upper half gives each emitter its own sequence. The shift leaves
    // 24 bits, which a float holds exactly, so the result runs from 0 to just below 1.
    return static_cast<float>(Scramble(++_drawsOfChance + (std::uint64_t{Id().index} << 32)) >> 40) / kRange;
}

void ParticleEmitter::Emit(double when, const Mat4& placement) {
    if (_particles.size() >= kMostParticles) {
        return;
    }
    // Choosing the height evenly, not the angle, spreads directions evenly over the sphere's
    // surface. A spread of 90 gives heights from 1 down to 0, the upper half; 180 gives the full
    // sphere.
    const float along = Lerp(1.0f, std::cos(glm::radians(spread)), Chance());
    const float across = std::sqrt(std::max(0.0f, 1 - along * along));
    const float around = kFullTurn * Chance();
    const Vec4 way(across * std::cos(around), along, across * std::sin(around), 0);
    // A w of 0 leaves out the emitter's position when following; Submit adds the current one on
    // each draw.
    const Vec4 offset((Vec3{Chance(), Chance(), Chance()} - 0.5f) * area, follow ? 0 : 1);
    _particles.push_back({when, Vec3(placement * offset), Vec3(placement * way) * Lerp(speed.x, speed.y, Chance()),
                          Lerp(life.x, life.y, Chance()),
                          Lerp(size.x, size.y, Chance()) * glm::length(Vec3(placement[0])), Chance()});
}

void ParticleEmitter::CatchUp(double now, const Mat4& placement) {
    std::erase_if(_particles, [&](const Particle& particle) { return now >= particle.born + particle.life; });
    const double oldestAlive = now - std::max(life.x, life.y);
    // The exchange clears the flag even when the burst is too old to show, so it cannot go off
    // later.
    if (std::exchange(_burstDue, false) && _started > oldestAlive) {
        for (int i = 0; i < std::min<int>(burst, kMostParticles); ++i) {
            Emit(_started, placement);
        }
    }
    const Vec3 place(placement[3]);
    if (rate > 0) {
        // Each starts where the emitter was at its birth, so that a fast trail has no clumps.
        Mat4 then = placement;
        // Finds the first birth after the last catch-up. With a start at 10, a rate of 4 and a
        // catch-up at 10.6, floor(2.4) + 1 is 3, so the next birth is at 10.75. After a long gap,
        // births too old to be alive are passed over.
        double count = std::floor((std::max(_caughtUp, oldestAlive) - _started) * rate) + 1;
        for (; _started + count / rate <= std::min(now, _ends) && _particles.size() < kMostParticles; ++count) {
            const double when = _started + count / rate;
            // The share is 0 for a birth now and 1 for one at the last catch-up. The tiny term
            // avoids dividing by zero when no time has passed.
            then[3] = Vec4(Lerp(place, _lastPlace, static_cast<float>((now - when) / (now - _caughtUp + 1e-9))), 1);
            Emit(when, then);
        }
    }
    _caughtUp = now;
    _lastPlace = place;
}

Colour ParticleEmitter::ColourOf(const Particle& particle, float progress) const {
    if (colours.empty()) {
        return kWhite;
    }
    const std::size_t last = colours.size() - 1;
    // Confetti picks one whole index, so nothing is mixed below. Otherwise three colours at
    // progress 0.75 give 1.5, halfway between the second and the third.
    const float at =
        confetti ? std::floor(particle.lot * static_cast<float>(last + 1)) : progress * static_cast<float>(last);
    const std::size_t index = std::min(static_cast<std::size_t>(at), last);
    return Lerp(colours[index], colours[std::min(index + 1, last)], at - static_cast<float>(index));
}

void ParticleEmitter::Submit(DrawList& list) {
    const double now = Clock::Now();
    const Mat4& placement = GetObject().DrawMatrix();
    const Vec3 place(placement[3]);
    if (glm::distance(place, list.eye) > list.hazeEnd) {
        return;
    }
    CatchUp(now, placement);
    for (const Particle& particle : _particles) {
        // Needed although CatchUp removes the dead: it emits after removing, and a late birth with
        // a short life may already be over.
        if (const auto age = static_cast<float>(now - particle.born); age < particle.life) {
            SubmitParticle(list, particle, age, (follow ? place : Vec3()) - list.eye);
        }
    }
}

void ParticleEmitter::SubmitParticle(DrawList& list, const Particle& particle, float age, const Vec3& base) const {
    const float progress = age / particle.life;
    const float slowing = std::exp(-drag * age);
    // The distance covered while speed decays by exp(-drag * age). With drag 2, one second carries
    // it as far as 0.43 seconds at full speed. Without drag the formula would divide by zero.
    const float travel = drag > 0 ? (1 - slowing) / drag : age;
    // The base has the eye taken off, so the centre is relative to the eye and its length is the
    // distance.
    const Vec3 centre = particle.origin + base + particle.velocity * travel - kUp * (gravity * age * age / 2);
    // Growth is quick at first: at half its life a particle is three quarters of the way to its
    // final size.
    const float half = particle.size / 2 * Lerp(1.0f, grow, progress * (2 - progress));
    if (!list.frustum.MayTouch({centre - half, centre + half})) {
        return;
    }

    const float angle =
        spin != 0 ? kFullTurn * particle.lot * 7 + glm::radians(spin) * age * (2 * particle.lot - 1) : 0;
    Vec2 longWay = Vec2(std::cos(angle), std::sin(angle)) * half;
    Vec2 shortWay(-longWay.y, longWay.x);
    const Vec3 velocity = particle.velocity * slowing - kUp * (gravity * age);
    const Vec2 seen(glm::dot(velocity, list.right), glm::dot(velocity, list.up));
    // A particle flying straight at the eye has no direction on the screen, and normalising zero
    // would fail.
    if (stretch > 0 && glm::length(seen) > 0) {
        const Vec2 way = glm::normalize(seen);
        longWay = way * half + seen * (stretch / 2);
        shortWay = Vec2(-way.y, way.x) * half;
    } else if (confetti) {
        // Narrowing the quad and letting it flip over makes flat paper seem to tumble.
        shortWay *= std::cos(2 * angle);
    }

    const float distance = glm::length(centre);
    const Colour colour = ColourOf(particle, progress);
    const float alpha = colour.a * Clamp01((1 - progress) / (1 - kFadeFrom)) *
                        glm::smoothstep(kGoneWithin, kWholeBeyond, distance) *
                        (1 - glm::smoothstep(list.hazeStart, list.hazeEnd, distance));
    // The colour is premultiplied. With additive at 1 the stored alpha is 0, so blending adds the
    // light without dimming what lies behind.
    const auto packed = PackColour((colour * alpha).WithAlpha(alpha * (1 - additive)));
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        const Vec2 offset = longWay * corner.x + shortWay * corner.y;
        const Vec2 uv = corner * 0.5f + 0.5f;
        list.particles.push_back({centre + list.right * offset.x + list.up * offset.y,
                                  {(uv.x + static_cast<float>(look)) / kParticleLooks, uv.y},
                                  packed});
    }
}

} // namespace strivane
