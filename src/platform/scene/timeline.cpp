/*
 * Plays tweens and sequences, which are both timelines. TweenRunner advances them all, but one
 * that is a step leaves its time to its sequence. PlayTo works through as many loops as the time
 * covers: forward loops set values and make calls, while loops that go back only show values.
 */
#include "platform/scene/timeline.h"

#include <algorithm>
#include <utility>

namespace strivane {
namespace {

/// A call may replace or move the very function that is running.
void CallCopyOf(std::function<void()> call) {
    call();
}

} // namespace

void Timeline::AddStep(Step step) {
    double end = step.start;
    if (step.timeline) {
        step.timeline->_sequence = this;
        step.timeline->_isStep = true;
        // Measured now, with delay and loops: a step at 2 with a delay of 1 and two loops of 3
        // ends at 9. Later changes to the step do not lengthen this timeline.
        end += step.timeline->TotalLength();
    }
    length = std::max(length, end);
    lastStepStart = step.start;
    // Behind the steps with the same start, so that those keep the order in which they were added.
    const auto place = std::ranges::upper_bound(_steps, step.start, {}, &Step::start);
    _steps.insert(place, std::move(step));
}

bool Timeline::IsAlive() const {
    // A finished step stays alive with its sequence, which may loop and play it again.
    return !killed && target && (_isStep ? _sequence && _sequence->IsAlive() : !IsFinished());
}

void Timeline::Advance() {
    const float delta = Clock::Delta(base);
    if (!_isStep && !paused && delta > 0) {
        _elapsed += delta;
        PlayTo(_elapsed);
    }
}

void Timeline::Complete() {
    if (loops == Tween::kForever) {
        // There is no last loop to jump to, so this mark makes PlayTo do nothing and the values
        // stay where they are.
        killed = true;
    }
    PlayTo(TotalLength());
}

double Timeline::TotalLength() const {
    return delay + length * std::max(loops, 1);
}

void Timeline::PlayTo(double time) {
    // Any call on the way may kill this timeline, so each turn asks again.
    while (time >= delay - kTimeTolerance && IsAlive() && !IsFinished()) {
        // With a delay of 1 and a length of 2, time 6 gives 5, 3 and then 1 on successive turns:
        // two full loops and half of a third.
        const double sinceLoopStart = time - delay - _loopsDone * length;
        const bool loopEnds = sinceLoopStart >= length - kTimeTolerance;
        const double loopTime = loopEnds ? length : std::max(sinceLoopStart, 0.0);
        if (GoesBack(_loopsDone)) {
            Show(length - loopTime);
        } else {
            PlayForwardTo(loopTime);
        }
        if (!loopEnds || !IsAlive() || IsFinished()) {
            return;
        }
        ++_loopsDone;
        if (IsFinished() && completionOwner) {
            CallCopyOf(completion);
        }
        RewindSteps();
        // Loops without length use up no time, so an endless one would never leave this function.
        if (length <= 0 && loops == Tween::kForever) {
            return;
        }
    }
}

void Timeline::PlayForwardTo(double loopTime) {
    Apply(loopTime);
    for (std::size_t i = 0; i < _steps.size() && _steps[i].start <= loopTime + kTimeTolerance && IsAlive(); ++i) {
        Step& step = _steps[i];
        if (step.timeline) {
            step.timeline->PlayTo(loopTime - step.start);
        } else if (step.call && !std::exchange(step.called, true)) {
            CallCopyOf(step.call);
        }
    }
}

void Timeline::Show(double loopTime) {
    Apply(loopTime);
    // Backwards, so that the earliest step has the last word. If two steps move the same value,
    // the later one is put at its start first, and the one under way then sets the real value.
    // Steps already over are left out.
    for (auto step = _steps.rbegin(); step != _steps.rend(); ++step) {
        if (step->timeline && step->timeline->IsAlive() && loopTime < step->start + step->timeline->TotalLength()) {
            step->timeline->ShowTotal(loopTime - step->start);
        }
    }
}

void Timeline::ShowTotal(double time) {
    const double played = std::max(time - delay, 0.0);
    // A played time of 5 with a length of 2 is loop 2, at 1 within it.
    const int loop = length > 0 ? static_cast<int>(played / length) : 0;
    const double loopTime = played - loop * length;
    Show(GoesBack(loop) ? length - loopTime : loopTime);
}

void Timeline::Apply(double loopTime) {
    if (begin) {
        // Runs once, at the first value to be set rather than when the timeline is made, and
        // yields the function that sets values.
        _apply = std::exchange(begin, nullptr)();
    }
    if (_apply) {
        _apply(Eased(ease, length > 0 ? static_cast<float>(loopTime / length) : 1));
    }
}

void Timeline::RewindSteps() {
    for (Step& step : _steps) {
        step.called = false;
        if (step.timeline) {
            // Without this the step would count as finished and not play in the next loop.
            step.timeline->_loopsDone = 0;
            step.timeline->RewindSteps();
        }
    }
}

Timeline& TweenRunner::Make(Owner target) {
    Timeline& timeline = *_timelines.emplace_back(std::make_unique<Timeline>());
    timeline.target = target;
    return timeline;
}

void TweenRunner::KillAll(Owner target) {
    for (const auto& timeline : _timelines) {
        timeline->killed |= timeline->target == target;
    }
}

void TweenRunner::Advance() {
    // By index, because a call may make more; those begin with the next frame.
    for (std::size_t i = 0, count = _timelines.size(); i < count; ++i) {
        _timelines[i]->Advance();
    }
    std::erase_if(_timelines, [](const auto& timeline) { return !timeline->IsAlive(); });
}

} // namespace strivane
