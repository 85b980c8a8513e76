/*
 * Every call on a Tween or Sequence becomes an edit of a Timeline that TweenRunner makes. A Tween
 * holds just a handle to it, so the copies returned along a chain all change the same timeline.
 * The functions in the tween namespace supply a begin function, which reads the start value and
 * returns the function that applies a progress. A Sequence places other tweens' timelines as steps
 * on its own, using its length and lastStepStart as the cursor.
 */
#include "platform/scene/tween.h"

#include "platform/scene/object.h"
#include "platform/scene/timeline.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <numbers>

namespace strivane {
namespace {

// Runs the change only on a timeline that exists and has not ended, which is what makes each
// setter harmless on a finished or default tween.
template <class Change>
void Edit(Handle<Timeline> timeline, Change change) {
    if (timeline && timeline->IsAlive()) {
        change(*timeline);
    }
}

} // namespace

Tween Tween::WithEase(Ease ease) const {
    Edit(_timeline, [&](Timeline& timeline) { timeline.ease = ease; });
    return *this;
}

Tween Tween::WithDelay(float seconds) const {
    Edit(_timeline, [&](Timeline& timeline) { timeline.delay = seconds; });
    return *this;
}

Tween Tween::Loop(int count, LoopMode mode) const {
    Edit(_timeline, [&](Timeline& timeline) {
        timeline.loops = count;
        timeline.loopMode = mode;
    });
    return *this;
}

Tween Tween::InRealTime() const {
    Edit(_timeline, [](Timeline& timeline) { timeline.base = TimeBase::Real; });
    return *this;
}

// There is one completion slot, so a second call replaces the owner and function of the first.
Tween Tween::OnComplete(Owner owner, std::function<void()> call) const {
    Edit(_timeline, [&](Timeline& timeline) {
        timeline.completionOwner = owner;
        timeline.completion = std::move(call);
    });
    return *this;
}

void Tween::Pause() const {
    Edit(_timeline, [](Timeline& timeline) { timeline.paused = true; });
}

void Tween::Resume() const {
    Edit(_timeline, [](Timeline& timeline) { timeline.paused = false; });
}

void Tween::Kill() const {
    Edit(_timeline, [](Timeline& timeline) { timeline.killed = true; });
}

void Tween::Complete() const {
    Edit(_timeline, [](Timeline& timeline) { timeline.Complete(); });
}

bool Tween::IsAlive() const {
    return _timeline && _timeline->IsAlive();
}

Sequence::Sequence(Owner owner) : Tween(TweenRunner::Get().Make(owner)) {}

Sequence Sequence::Then(const Tween& tween) const {
    Edit(_timeline, [&](Timeline& timeline) { timeline.AddStep({timeline.length, tween._timeline}); });
    return *this;
}

Sequence Sequence::With(const Tween& tween) const {
    Edit(_timeline, [&](Timeline& timeline) { timeline.AddStep({timeline.lastStepStart, tween._timeline}); });
    return *this;
}

Sequence Sequence::At(float seconds, const Tween& tween) const {
    Edit(_timeline, [&](Timeline& timeline) { timeline.AddStep({seconds, tween._timeline}); });
    return *this;
}

// Moves the cursor without adding a step. With a length of 1, Wait(2) gives a length of 3 and a
// lastStepStart of 1, so a following With starts together with the wait, not after it.
Sequence Sequence::Wait(float seconds) const {
    Edit(_timeline, [&](Timeline& timeline) {
        timeline.lastStepStart = timeline.length;
        timeline.length += seconds;
    });
    return *this;
}

Sequence Sequence::Call(std::function<void()> call) const {
    Edit(_timeline, [&](Timeline& timeline) { timeline.AddStep({.start = timeline.length, .call = std::move(call)}); });
    return *this;
}

namespace tween {

// Stores begin without running it, so the start value is read when the tween starts, after any
// delay or earlier step. A negative length counts as 0.
Tween Custom(Owner target, float seconds, std::function<std::function<void(float)>()> begin) {
    Timeline& timeline = TweenRunner::Get().Make(target);
    timeline.length = std::max(seconds, 0.0f);
    timeline.begin = std::move(begin);
    return Tween(timeline);
}

// The lambdas here and below hold the object by reference. That works because the object is also
// the target, and neither function is called once the target is gone.
Tween Move(Object& object, const Vec3& worldPosition, float seconds) {
    return To(
        object, [&object] { return object.Position(); }, [&object](const Vec3& value) { object.SetPosition(value); },
        worldPosition, seconds);
}

Tween MoveLocal(Object& object, const Vec3& localPosition, float seconds) {
    return To(
        object, [&object] { return object.LocalPosition(); },
        [&object](const Vec3& value) { object.SetLocalPosition(value); }, localPosition, seconds);
}

Tween Rotate(Object& object, const Quat& worldRotation, float seconds) {
    return Custom(object, seconds, [&object, worldRotation] {
        return [&object, worldRotation, from = object.Rotation()](float t) {
            object.SetRotation(Slerp(from, worldRotation, t));
        };
    });
}

Tween RotateBy(Object& object, const Vec3& degrees, float seconds) {
    return Custom(object, seconds, [&object, degrees] {
        return [&object, degrees, from = object.LocalRotation()](float t) {
            // The angles are scaled before they become a quaternion, which could not hold more
            // than a full turn: 720 degrees is 180 at t = 0.25. Multiplying on the right turns
            // about the object's own axes.
            object.SetLocalRotation(from * FromEuler(degrees * t));
        };
    });
}

Tween Scale(Object& object, const Vec3& scale, float seconds) {
    return To(
        object, [&object] { return object.LocalScale(); },
        [&object](const Vec3& value) { object.SetLocalScale(value); }, scale, seconds);
}

Tween Scale(Object& object, float scale, float seconds) {
    return Scale(object, Vec3(scale), seconds);
}

Tween PunchScale(Object& object, const Vec3& punch, float seconds, int vibrations, float elasticity) {
    // A whole number of half sine waves, at least one to each side. 10 vibrations over 0.5 seconds
    // give 5 swings.
    const float swings = std::max(2.0f, std::round(static_cast<float>(vibrations) * seconds));
    const auto begin = [=, &object] {
        return [=, &object, rest = object.LocalScale()](float t) {
            // The factor (1 - t) makes the swings die away and brings the scale back to rest at t
            // = 1. With 5 swings, t = 0.1 gives 0.9 of the punch and t = 0.3 gives -0.7, which is
            // then multiplied by the elasticity.
            const float swing = std::sin(t * swings * std::numbers::pi_v<float>) * (1 - t);
            object.SetLocalScale(rest + punch * (swing < 0 ? swing * elasticity : swing));
        };
    };
    // Linear, because the curve has its own damping and an ease would make the swings uneven. A
    // later WithEase still replaces it.
    return Custom(object, seconds, begin).WithEase(Ease::Linear);
}

void KillAll(Owner target) {
    TweenRunner::Get().KillAll(target);
}

} // namespace tween
} // namespace strivane
