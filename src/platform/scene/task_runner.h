#pragma once

#include "platform/scene/task.h"

#include <memory>
#include <vector>

namespace strivane {

/// A started task, with the tasks that it awaits, and what it is waiting for.
class RunningTask final : public Entity {
public:
    RunningTask(Owner owner, Task task);

    void WaitFor(Task::Coroutine waiter, double seconds, TimeBase base);
    void WaitUntil(Task::Coroutine waiter, std::function<bool()> condition);

    bool IsOwnedBy(Owner owner) const { return _owner == owner; }
    bool HasEnded() const { return _stopped || _task._coroutine.done(); }
    void Stop() { _stopped = true; }
    void ResumeIfDue();

private:
    Owner _owner;
    Task _task;
    std::coroutine_handle<> _waiter;
    std::function<bool()> _condition;
    double _wakeTime = 0;
    TimeBase _base = TimeBase::Game;
    std::uint64_t _firstFrame = 0;
    bool _stopped = false;
};

/// Resumes the tasks once a frame, in the order in which they were started. An ended task is only marked, and freed
/// later by Sweep, so a task may end itself or any other.
class TaskRunner : public Service<TaskRunner> {
public:
    TaskHandle Start(Owner owner, Task task);
    void StopAll(Owner owner);

    void Advance();
    /// Frees the ended tasks. Never called from within a task.
    void Sweep();

private:
    std::vector<std::unique_ptr<RunningTask>> _tasks;
};

} // namespace strivane
