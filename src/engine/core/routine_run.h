#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/routine.h"

namespace Engine {

/// One started routine with those nested in it. Private to the scheduler.
struct RoutineRun {
    RoutineRun(const Lifetime& owner, Routine routine, bool keepsFailure);
    /// Logs the failure of a task that nobody has asked about.
    ~RoutineRun();  // NOLINT(bugprone-exception-escape): fmt throws only for a bad format

    bool IsRunning() const { return !ended && owner.IsAlive(); }
    /// Runs until the innermost routine waits for a frame or the outermost ends.
    void Step();
    void Stop();
    void Push(Routine::Frame frame);

    LifetimeId owner;
    /// Its frame owns those of the nested routines.
    std::optional<Routine> outermost;
    /// Resuming from here rather than from frame to frame keeps the call stack flat.
    std::vector<Routine::Frame> nesting;
    std::int64_t lastFrame = -1;
    std::exception_ptr failure;
    bool keepsFailure;
    bool wasFailureSeen = false;
    bool stepping = false;
    bool ended = false;
};

}  // namespace Engine
