#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/routine_run.h"
#include "engine/core/time.h"

namespace Engine {

Scheduler::~Scheduler() {
    for (const Runs& runs : {std::move(tasks), std::move(routines)}) {
        for (const auto& run : runs) run->Stop();
    }
}

RoutineHandle Scheduler::StartRoutine(const Lifetime& owner, Routine routine) {
    return Start(routines, std::make_shared<RoutineRun>(owner, std::move(routine), false));
}

RoutineHandle Scheduler::StartTask(const Lifetime& owner, Task task) {
    return Start(tasks, std::make_shared<RoutineRun>(owner, std::move(task), true));
}

RoutineHandle Scheduler::Start(Runs& runs, std::shared_ptr<RoutineRun> run) {
    runs.push_back(run);
    run->Step();
    return RoutineHandle(std::move(run));
}

void Scheduler::StopRoutines(const Lifetime& owner) {
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        if (routines[i]->owner == owner.Id()) routines[i]->Stop();
    }
}

void Scheduler::StopOrphans() {
    for (const Runs* runs : {&tasks, &routines}) {
        // By index, since a destructor in a frame may start another.
        for (std::size_t i = 0, count = runs->size(); i < count; ++i) {
            RoutineRun& run = *(*runs)[i];
            if (!run.owner.IsAlive()) run.Stop();
        }
    }
}

void Scheduler::Step() {
    Step(tasks);
    Step(routines);
}

void Scheduler::Step(Runs& runs) {
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        if (runs[i]->lastFrame != Time::FrameCount()) runs[i]->Step();
    }
    std::erase_if(runs, [](const auto& run) { return run->ended; });
}

std::size_t Scheduler::RunningCount() const {
    const auto isRunning = [](const auto& run) { return run->IsRunning(); };
    return std::count_if(tasks.begin(), tasks.end(), isRunning) +
           std::count_if(routines.begin(), routines.end(), isRunning);
}

}  // namespace Engine
