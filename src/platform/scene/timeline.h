#pragma once

#include "platform/scene/tween.h"

#include <memory>
#include <vector>

namespace strivane {

/// What a Tween or a Sequence refers to: one change, or steps that are other timelines and calls.
class Timeline final : public Entity {
public:
    struct Step {
        double start = 0;
        Handle<Timeline> timeline;
        std::function<void()> call;
        bool called = false;
    };

    Owner target;
    double length = 0;
    std::function<std::function<void(float)>()> begin;

    Ease ease = Ease::OutQuad;
    double delay = 0;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    TimeBase base = TimeBase::Game;
    Owner completionOwner;
    std::function<void()> completion;
    bool paused = false;
    bool killed = false;

    /// Where the step added last starts.
    double lastStepStart = 0;

    /// Makes the step's timeline a part of this one, which from then on plays it and decides when it ends.
    void AddStep(Step step);

    bool IsAlive() const;
    /// Plays on by this frame's time, unless a sequence plays it.
    void Advance();
    void Complete();

private:
    /// With delay and loops; one that loops for ever counts once.
    double TotalLength() const;
    bool IsFinished() const { return loops != Tween::kForever && _loopsDone >= loops; }
    bool GoesBack(int loop) const { return loopMode == LoopMode::BackAndForth && loop % 2 == 1; }

    void PlayTo(double time);
    void PlayForwardTo(double loopTime);
    /// Sets the values of a moment within a loop, with no calls.
    void Show(double loopTime);
    void ShowTotal(double time);
    void Apply(double loopTime);
    void RewindSteps();

    std::function<void(float)> _apply;
    /// By start time.
    std::vector<Step> _steps;
    Handle<Timeline> _sequence;
    bool _isStep = false;
    double _elapsed = 0;
    int _loopsDone = 0;
};

/// Owns the timelines and plays them once a frame, in the order in which they were made.
class TweenRunner : public Service<TweenRunner> {
public:
    Timeline& Make(Owner target);
    void KillAll(Owner target);
    void Advance();

private:
    std::vector<std::unique_ptr<Timeline>> _timelines;
};

} // namespace strivane
