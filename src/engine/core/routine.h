#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "engine/core/coroutine.h"

namespace Engine {

struct RoutineRun;

/// A resumable procedure. It does nothing until it is started (`Component::StartRoutine`, `StartTask`) or
/// awaited by another routine, which runs it nested and goes on in the step in which it ends.
///
/// A routine awaits `NextFrame{}`, a `Delay`, a `Tween` or another routine. Pass it arguments by value,
/// and never let one outlive the captures of a lambda that it is written in.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineRun* run = nullptr;
        std::exception_ptr failure;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const noexcept { return false; }
    void await_suspend(Frame outer) const;
    void await_resume() const;

private:
    friend RoutineRun;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// A routine meant for `StartTask`: it resumes before the routines of a frame, goes on while its owner is
/// inactive, and keeps an exception in its handle instead of letting it escape.
using Task = Routine;

/// Resumes in the next frame.
struct NextFrame : std::suspend_always {};

/// Resumes once the time has passed, and never in the same frame.
struct Delay {
    float seconds = 0;
    bool unscaled = false;

    Routine operator co_await() const;
};

/// Refers to a started routine or task without keeping it running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineRun> run) : run(std::move(run)) {}

    bool IsRunning() const;
    /// A routine that is stopped during its own step runs on to its next await.
    void Stop() const;
    /// The exception that ended a task, if any.
    std::exception_ptr Failure() const;

    /// Waits until it has ended, and throws its failure.
    Routine operator co_await() const;

private:
    std::shared_ptr<RoutineRun> run;
};

}  // namespace Engine
