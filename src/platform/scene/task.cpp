/*
 * Runs coroutines that pause for a time or a condition. An awaited wait finds its RunningTask
 * through the promise of the waiting coroutine and stores there what to wait for. TaskRunner then
 * asks each task in turn whether it is due.
 */
#include "platform/scene/task_runner.h"

namespace strivane {

void Seconds::await_suspend(Task::Coroutine waiter) const {
    waiter.promise().running->WaitFor(waiter, _length, _base);
}

void SuspendUntil(Task::Coroutine waiter, std::function<bool()> condition) {
    waiter.promise().running->WaitUntil(waiter, std::move(condition));
}

bool TaskHandle::IsRunning() const {
    return _task && !_task->HasEnded();
}

void TaskHandle::Stop() const {
    if (_task) {
        _task->Stop();
    }
}

RunningTask::RunningTask(Owner owner, Task task) : _owner(owner), _task(std::move(task)), _waiter(_task._coroutine) {
    _task._coroutine.promise().running = this;
}

void RunningTask::WaitFor(Task::Coroutine waiter, double seconds, TimeBase base) {
    // This may be a nested coroutine rather than the task's own; resuming it goes on at the
    // innermost wait.
    _waiter = waiter;
    _base = base;
    _wakeTime = Clock::Now(base) + seconds - kTimeTolerance;
    // Even a wait of zero length skips the current frame.
    _firstFrame = Clock::Frame() + 1;
}

void RunningTask::WaitUntil(Task::Coroutine waiter, std::function<bool()> condition) {
    _waiter = waiter;
    _condition = std::move(condition);
}

void RunningTask::ResumeIfDue() {
    if (HasEnded()) {
        return;
    }
    if (_condition ? _condition() : Clock::Frame() >= _firstFrame && Clock::Now(_base) >= _wakeTime) {
        // Cleared before resuming, because the coroutine may set its next condition on the way.
        _condition = nullptr;
        _waiter.resume();
    }
}

TaskHandle TaskRunner::Start(Owner owner, Task task) {
    RunningTask& started = *_tasks.emplace_back(std::make_unique<RunningTask>(owner, std::move(task)));
    // Runs the task up to its first wait, as nothing holds it back yet.
    started.ResumeIfDue();
    return TaskHandle(started);
}

void TaskRunner::StopAll(Owner owner) {
    for (const auto& task : _tasks) {
        if (task->IsOwnedBy(owner)) {
            task->Stop();
        }
    }
}

void TaskRunner::Advance() {
    // By index, because a task may start others.
    for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
        _tasks[i]->ResumeIfDue();
    }
    Sweep();
}

void TaskRunner::Sweep() {
    std::erase_if(_tasks, [](const auto& task) { return task->HasEnded(); });
}

} // namespace strivane
