#pragma once

#include "platform/base/colour.h"
#include "platform/scene/component.h"
#include "platform/scene/tween.h"

// Decorations that keep going by themselves. A place that one of them moves a picture to is a sibling of that picture,
// with the same anchor, so that the move holds while a panel grows or the window is resized.

namespace strivane {

namespace ui {
class Graphic;
} // namespace ui

/// Turns about its own z axis.
class RotateReadyScript : public Component {
public:
    /// Degrees a second.
    float speed = 70;

    void OnFrame() override;

    STRIVANE_FIELDS(RotateReadyScript, speed)
};

/// Base of the decorations whose sequence waits while their object is hidden, and ends with it.
class LoopingDecoration : public Component {
public:
    void OnEnabled() override { seq.Resume(); }
    void OnDisabled() override { seq.Pause(); }

protected:
    /// A new `seq`, which is paused unless the decoration is on show.
    Sequence Begin();

    Sequence seq;
};

/// A puff that swells and fades, and then `Count` more in `ColorBlack`.
class AnimationFireAndSmoke : public LoopingDecoration {
public:
    int Count = 5;
    Handle<Object> Smoke;
    Handle<ui::Graphic> SmokeImage;
    Colour ColorBlack = kWhite;
    float DurationScale = 1;

    void OnCreated() override { Puff(); }

    STRIVANE_FIELDS(AnimationFireAndSmoke, Count, Smoke, SmokeImage, ColorBlack, DurationScale)

private:
    void Puff();
};

/// Fades a picture and a text in and out, `Duration` each way.
class AnimationNotificationVS : public LoopingDecoration {
public:
    Handle<ui::Graphic> BG;
    Handle<ui::Graphic> Text;
    float Duration = 0.5f;

    void OnStart() override;

    STRIVANE_FIELDS(AnimationNotificationVS, BG, Text, Duration)
};

/// Sweeps a gleam from `StartPos` to `EndPos`, with a rest between the sweeps.
class AnimationShine : public LoopingDecoration {
public:
    Handle<Object> StareImage;
    Handle<Object> StartPos;
    Handle<Object> EndPos;
    float waitToStartAgian = 3;
    float DurationScale = 0.5f;

    void OnCreated() override;

    STRIVANE_FIELDS(AnimationShine, StareImage, StartPos, EndPos, waitToStartAgian, DurationScale)
};

/// A star that grows, shrinks away and rests. It turns while it first grows.
class AnimationStare : public LoopingDecoration {
public:
    Handle<Object> StareImage;
    float waitToStartAgian = 3;
    float DurationScale = 0.5f;

    void OnCreated() override { Twinkle(); }

    STRIVANE_FIELDS(AnimationStare, StareImage, waitToStartAgian, DurationScale)

private:
    void Twinkle();
};

/// One wave after another, which swells and fades on its way to `EndPos`.
class MoveSeaAnimation : public LoopingDecoration {
public:
    Handle<ui::Graphic> Sea;
    /// The seconds that a wave lasts.
    float SpeedMove = 10;
    Handle<Object> StartPos;
    Handle<Object> EndPos;
    /// The colour with which each later wave begins.
    Colour CashColor = kWhite;
    Ease dosale = Ease::Linear;
    Ease dofade = Ease::OutQuad;
    Ease domove = Ease::OutQuad;

    void OnCreated() override { Roll(); }

    STRIVANE_FIELDS(MoveSeaAnimation, Sea, SpeedMove, StartPos, EndPos, CashColor, dosale, dofade, domove)

private:
    void Roll();
};

} // namespace strivane
