#pragma once

#include <memory>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/routine.h"
#include "engine/core/service.h"

namespace Engine {

/// Owns every running routine and task, and steps each once a frame in the order of starting.
class Scheduler : public Service<Scheduler> {
public:
    ~Scheduler();

    /// Both run the first step before they return.
    RoutineHandle StartRoutine(const Lifetime& owner, Routine routine);
    RoutineHandle StartTask(const Lifetime& owner, Task task);

    /// Leaves the owner's tasks running.
    void StopRoutines(const Lifetime& owner);

    /// Frees the frames of those whose owner is gone, and with them whatever their locals own.
    void StopOrphans();

    void Step();
    std::size_t RunningCount() const;

private:
    using Runs = std::vector<std::shared_ptr<RoutineRun>>;

    static RoutineHandle Start(Runs& runs, std::shared_ptr<RoutineRun> run);
    static void Step(Runs& runs);

    Runs tasks;
    Runs routines;
};

inline RoutineHandle StartTask(const Lifetime& owner, Task task) {
    return Scheduler::Get().StartTask(owner, std::move(task));
}

}  // namespace Engine
