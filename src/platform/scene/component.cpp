/*
 * Turns two switches, a component's own and its object's activity, into hook calls, and starts
 * tasks in the component's name. Each change ends in FollowSwitches, which compares the wanted
 * state with the recorded one. Callbacks are wrapped in coroutines that go through Run.
 */
#include "platform/scene/component.h"

#include "platform/scene/task_runner.h"
#include "platform/scene/world.h"

namespace strivane {
namespace {

Task CallOnce(float delay, std::function<void()> call) {
    co_await Seconds(delay);
    call();
}

Task CallOnSchedule(float delay, float interval, std::function<void()> call) {
    // Waits for an absolute time, so a late wake-up shortens the next wait: with an interval of
    // 0.5, a call due at 11 but made at 11.02 is followed by a wait of 0.48.
    for (double due = Clock::Now() + delay;; due += interval) {
        co_await Seconds(due - Clock::Now());
        call();
    }
}

} // namespace

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    FollowSwitches();
}

TaskHandle Component::Run(Task task) {
    if (!_object->IsActive()) {
        return {};
    }
    _hasRunTasks = true;
    return TaskRunner::Get().Start(this, std::move(task));
}

TaskHandle Component::CallAfter(float seconds, std::function<void()> call) {
    return Run(CallOnce(seconds, std::move(call)));
}

TaskHandle Component::CallRepeatedly(float delay, float interval, std::function<void()> call) {
    return Run(CallOnSchedule(delay, interval, std::move(call)));
}

void Component::StopAllTasks() {
    if (std::exchange(_hasRunTasks, false)) {
        TaskRunner::Get().StopAll(this);
    }
}

void Component::FollowSwitches() {
    if (!_created && _object->IsActive()) {
        // Set before the hook, since OnCreated may call SetEnabled and so come back here.
        _created = true;
        OnCreated();
    }
    // Read after OnCreated, which may have changed either switch.
    const bool live = _enabled && _object->IsActive();
    if (live == _live) {
        return;
    }
    // Recorded before the hooks, so that one which flips a switch again is compared with the new
    // state.
    _live = live;
    if (live) {
        World::Get().Enlist(*this);
        OnEnabled();
    } else {
        OnDisabled();
    }
}

} // namespace strivane
