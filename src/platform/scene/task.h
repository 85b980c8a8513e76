#pragma once

#include "platform/base/clock.h"
#include "platform/scene/handle.h"

#include <coroutine>
#include <functional>
#include <utility>

namespace strivane {

class RunningTask;

/// A resumable piece of work, written as a coroutine. It does nothing until a component runs it
/// (`Run(Countdown(3))`) or another task awaits it (`co_await Countdown(3)`).
///
/// A coroutine takes its parameters by value and is never a capturing lambda. The condition of an `Until` captures
/// by reference, which is safe as the coroutine outlives the wait.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Coroutine ended) noexcept { return ended.promise().caller; }
        };

        Task get_return_object() { return Task(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        RunningTask* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
    };

    Task(Task&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (_coroutine) {
            _coroutine.destroy();
        }
    }

    bool await_ready() const { return false; }
    Coroutine await_suspend(Coroutine caller) {
        _coroutine.promise().running = caller.promise().running;
        _coroutine.promise().caller = caller;
        return _coroutine;
    }
    void await_resume() const {}

private:
    friend class RunningTask;
    explicit Task(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

/// Waits this long in game time, and at least until the next frame.
struct Seconds : std::suspend_always {
    explicit Seconds(double length, TimeBase base = TimeBase::Game) : _length(length), _base(base) {}
    void await_suspend(Task::Coroutine waiter) const;

private:
    double _length;
    TimeBase _base;
};

/// Waits this long whatever the time scale.
struct RealSeconds : Seconds {
    explicit RealSeconds(double length) : Seconds(length, TimeBase::Real) {}
};

struct NextFrame : RealSeconds {
    NextFrame() : RealSeconds(0) {}
};

/// Goes on at once when the condition holds, else in the first frame in which it does.
template <class Condition>
struct Until {
    explicit Until(Condition condition) : _condition(std::move(condition)) {}

    bool await_ready() { return static_cast<bool>(_condition()); }
    void await_suspend(Task::Coroutine waiter);
    void await_resume() const {}

private:
    Condition _condition;
};

void SuspendUntil(Task::Coroutine waiter, std::function<bool()> condition);

template <class Condition>
void Until<Condition>::await_suspend(Task::Coroutine waiter) {
    SuspendUntil(waiter, [this] { return await_ready(); });
}

/// Refers to a task that was started. The default one, and one whose task has ended, are harmless.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(Handle<RunningTask> task) : _task(task) {}

    bool IsRunning() const;
    /// Ends the task; one that stops itself goes on to its next wait.
    void Stop() const;

private:
    Handle<RunningTask> _task;
};

} // namespace strivane
