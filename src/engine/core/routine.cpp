#include "engine/core/routine.h"

#include "engine/core/log.h"
#include "engine/core/routine_run.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

Routine Wait(Delay delay) {
    Time::Elapsed elapsed;
    do {
        co_await NextFrame{};
        elapsed.Add(delay.unscaled ? Time::UnscaledDelta() : Time::Delta());
    } while (!elapsed.Reached(delay.seconds));
}

Routine Join(RoutineHandle handle) {
    while (handle.IsRunning()) co_await NextFrame{};
    if (handle.Failure()) std::rethrow_exception(handle.Failure());
}

}  // namespace

void Routine::await_suspend(Frame outer) const {
    outer.promise().run->Push(frame);
}

void Routine::await_resume() const {
    if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

Routine Delay::operator co_await() const {
    return Wait(*this);
}

bool RoutineHandle::IsRunning() const {
    return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
    // The copy keeps the run alive should this handle live in the frame that is freed.
    if (const auto kept = run) kept->Stop();
}

std::exception_ptr RoutineHandle::Failure() const {
    if (!run || !run->failure) return nullptr;
    run->wasFailureSeen = true;
    return run->failure;
}

Routine RoutineHandle::operator co_await() const {
    return Join(*this);
}

RoutineRun::RoutineRun(const Lifetime& owner, Routine routine, bool keepsFailure)
    : owner(owner.Id()), outermost(std::move(routine)), keepsFailure(keepsFailure) {
    Push(outermost->frame);
}

RoutineRun::~RoutineRun() {  // NOLINT(bugprone-exception-escape)
    if (!failure || !keepsFailure || wasFailureSeen) return;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        Log::Error("A task failed: {}", error.what());
    } catch (...) {
        Log::Error("A task failed");
    }
}

void RoutineRun::Push(Routine::Frame frame) {
    frame.promise().run = this;
    nesting.push_back(frame);
}

void RoutineRun::Step() {
    lastFrame = Time::FrameCount();
    stepping = true;
    while (IsRunning()) {
        Routine::Frame innermost = nesting.back();
        innermost.resume();
        if (innermost.done()) {
            nesting.pop_back();
            if (nesting.empty()) {
                failure = innermost.promise().failure;
                ended = true;
            }
        } else if (nesting.back() == innermost) {
            break;
        }
    }
    stepping = false;
    if (!IsRunning()) Stop();
    if (failure && !keepsFailure) std::rethrow_exception(failure);
}

void RoutineRun::Stop() {
    ended = true;
    if (stepping) return;
    nesting.clear();
    // Moved out first: a destructor in the frame may stop this run again.
    const auto freed = std::exchange(outermost, std::nullopt);
}

}  // namespace Engine
