/*
 * Runs the decorations that repeat. One turns its object a little each frame; the others build
 * their sequence through `Begin`, which keeps it in `seq` for hiding and showing to pause and
 * resume. Some loop a single sequence forever, while others start a new one from the completion
 * callback, where they can count rounds or set their starting state again.
 */
#include "menus/decorations/loops.h"

#include "platform/ui/element.h"
#include "platform/ui/tweens.h"

#include <glm/gtc/quaternion.hpp>

namespace strivane {
namespace {

constexpr float kPuffScale = 1.8f;
constexpr float kSecondsBetweenPuffs = 0.5f;
constexpr float kStarTurnDegrees = 106.48f;
constexpr float kWaveScale = 1.5f;

Quat AboutZ(float degrees) {
    return FromEuler({0, 0, degrees});
}

} // namespace

void RotateReadyScript::OnFrame() {
    // A frame of 0.02 seconds at a speed of 70 turns 1.4 degrees. Normalising keeps rounding
    // errors from building up in the quaternion over many frames.
    GetObject().SetLocalRotation(
        glm::normalize(GetObject().LocalRotation() * AboutZ(speed * Clock::Delta(TimeBase::Game))));
}

Sequence LoopingDecoration::Begin() {
    seq = Sequence(this);
    // A sequence begun while the object is hidden has missed the `OnDisabled` that would have
    // paused it; the next `OnEnabled` resumes it.
    if (!IsLive()) {
        seq.Pause();
    }
    return seq;
}

void AnimationFireAndSmoke::Puff() {
    Begin()
        .Then(tween::Scale(*Smoke, kPuffScale, DurationScale))
        .With(tween::Fade(*SmokeImage, 0, DurationScale))
        .Wait(kSecondsBetweenPuffs)
        .OnComplete(this, [this] {
            // `Count` is used up on the way: from 5 it falls to 0, and showing the object again
            // adds no puffs.
            if (Count > 0) {
                --Count;
                Smoke->SetLocalScale(0);
                SmokeImage->colour = ColorBlack;
                Puff();
            }
        });
}

void AnimationNotificationVS::OnStart() {
    Begin()
        .Then(tween::Fade(*BG, 1, Duration))
        .With(tween::Fade(*Text, 1, Duration))
        .Then(tween::Fade(*BG, 0, Duration))
        .With(tween::Fade(*Text, 0, Duration))
        .Loop(Tween::kForever);
}

void AnimationShine::OnCreated() {
    const auto backToStart = [this] { StareImage->SetLocalPosition(StartPos->LocalPosition()); };
    backToStart();
    Begin()
        .Then(tween::MoveLocal(*StareImage, EndPos->LocalPosition(), DurationScale))
        .Call(backToStart)
        .Wait(waitToStartAgian)
        .Loop(Tween::kForever);
}

void AnimationStare::Twinkle() {
    Begin()
        .Then(tween::Scale(*StareImage, 1, DurationScale))
        .With(tween::Rotate(*StareImage, GetObject().Rotation() * AboutZ(kStarTurnDegrees), DurationScale))
        .Then(tween::Scale(*StareImage, 0, DurationScale))
        .Wait(waitToStartAgian)
        .OnComplete(this, [this] { Twinkle(); });
}

void MoveSeaAnimation::Roll() {
    Object& wave = Sea->GetObject();
    wave.SetLocalScale(0);
    Begin()
        .Then(tween::Scale(wave, kWaveScale, SpeedMove).WithEase(dosale))
        .With(tween::Fade(*Sea, 0, SpeedMove).WithEase(dofade))
        .With(tween::MoveLocal(wave, EndPos->LocalPosition(), SpeedMove).WithEase(domove))
        .OnComplete(this, [this] {
            // Position and colour are restored here but the scale at the top of `Roll`, so the
            // first wave starts with the place and colour that `Sea` already has.
            Sea->GetObject().SetLocalPosition(StartPos->LocalPosition());
            Sea->colour = CashColor;
            Roll();
        });
}

} // namespace strivane
