#pragma once

#include "platform/base/clock.h"
#include "platform/base/math.h"
#include "platform/scene/ease.h"
#include "platform/scene/handle.h"

#include <functional>

namespace strivane {

class Object;
class Timeline;

enum class LoopMode { Restart, BackAndForth };

/// Refers to a change that plays by itself: `tween::Scale(icon, 1.5f, 0.5f).Loop(Tween::kForever).InRealTime()`.
///
/// A tween starts from the value that its target has when it first advances, eases with OutQuad, runs in game time
/// whether or not its target is active, and ends when it completes, is killed, or its target is destroyed. Every
/// operation on a tween that has ended, or on the default one, does nothing.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(Handle<Timeline> timeline) : _timeline(timeline) {}

    Tween WithEase(Ease ease) const;
    Tween WithDelay(float seconds) const;
    /// Plays `count` times in all; going back counts as one.
    Tween Loop(int count, LoopMode mode = LoopMode::Restart) const;
    Tween InRealTime() const;
    /// Called after the last loop if the owner still exists; not called for a killed tween.
    Tween OnComplete(Owner owner, std::function<void()> call) const;

    void Pause() const;
    void Resume() const;
    /// Ends it where it is.
    void Kill() const;
    /// Ends it at its end value, with its completion call. One that loops for ever is killed.
    void Complete() const;
    /// Whether it has not ended; a paused tween is alive.
    bool IsAlive() const;

protected:
    friend class Sequence;
    Handle<Timeline> _timeline;
};

/// Tweens and calls on one timeline, which plays them in its own time base. Build it in the frame in which it is
/// made, and set what Tween offers last. Each loop's tweens start from the values of the first loop.
class Sequence : public Tween {
public:
    /// Refers to nothing.
    Sequence() = default;
    /// A new, empty sequence that ends with its owner.
    explicit Sequence(Owner owner);

    /// Plays the tween after all that came before.
    Sequence Then(const Tween& tween) const;
    /// Plays the tween from the start of the step added last.
    Sequence With(const Tween& tween) const;
    /// Plays the tween from this moment of the sequence.
    Sequence At(float seconds, const Tween& tween) const;
    Sequence Wait(float seconds) const;
    Sequence Call(std::function<void()> call) const;
};

namespace tween {

/// The general form: when the tween starts, `begin` gives the function that applies a progress (0 at the start, 1 at
/// the end). Neither is called once the target is gone.
Tween Custom(Owner target, float seconds, std::function<std::function<void(float)>()> begin);

/// Takes the value that `get` reads to `to`, through `set`.
template <class Value, class Getter, class Setter>
Tween To(Owner target, Getter get, Setter set, Value to, float seconds) {
    return Custom(target, seconds, [=] {
        return [set, to, from = Value(get())](float t) { set(t == 1 ? to : Value(from + (to - from) * t)); };
    });
}

Tween Move(Object& object, const Vec3& worldPosition, float seconds);
Tween MoveLocal(Object& object, const Vec3& localPosition, float seconds);
/// Turns the shortest way.
Tween Rotate(Object& object, const Quat& worldRotation, float seconds);
/// Turns by Euler angles about its own axes; they may be more than a full turn.
Tween RotateBy(Object& object, const Vec3& degrees, float seconds);
Tween Scale(Object& object, const Vec3& scale, float seconds);
Tween Scale(Object& object, float scale, float seconds);
/// Kicks the scale by `punch` and lets it swing back to rest, `vibrations` swings a second. `elasticity` (0..1) is how
/// far it swings to the other side.
Tween PunchScale(Object& object, const Vec3& punch, float seconds, int vibrations = 10, float elasticity = 1);

/// Kills the target's own tweens and sequences.
void KillAll(Owner target);

} // namespace tween
} // namespace strivane
