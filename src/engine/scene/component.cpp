#include "engine/scene/component.h"

#include "engine/core/scheduler.h"
#include "engine/scene/scene.h"

namespace Engine {

void Component::SetEnabled(bool value) {
    enabled = value;
    Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object->IsActive()) return {};
    hasRoutines = true;
    return Scheduler::Get().StartRoutine(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines, false)) Scheduler::Get().StopRoutines(*this);
}

void Component::Refresh() {
    if (!object->IsActive()) {
        StopAllRoutines();
    } else if (!std::exchange(created, true)) {
        OnCreate();
    }

    if (running == IsActiveAndEnabled()) return;
    running = !running;
    Scene& scene = Scene::Get();
    if (running) {
        scene.running.Add(*this);
        if (!started) scene.awaitingFirstFrame.emplace_back(this);
        OnEnable();
    } else {
        scene.running.Remove(*this);
        OnDisable();
    }
}

SceneObject* ReadObjectName(const Reader& reader) {
    const auto path = reader.Text();
    if (!path) return nullptr;
    SceneObject* own = reader.Context().object;
    if (path == "." && own) return own;
    if (path == ".." && own && own->Parent()) return own->Parent();
    for (SceneObject* scope = own; scope; scope = scope->Parent()) {
        if (SceneObject* found = scope->FindDescendant(*path)) return found;
        if (scope->Name() == path) return scope;
    }
    reader.FailUnknown("object");
    return nullptr;
}

}  // namespace Engine
