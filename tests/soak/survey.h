/*
 * Walks the active part of the scene depth first, each parent before its children, and can collect
 * the components of one type on the way. An inactive object hides all that is below it.
 */
#pragma once

#include <vector>

#include "engine/scene/scene.h"

namespace Soak {

/// Calls `visit` for each active object, in scene order.
void VisitActive(const auto& visit, const Engine::SceneObject& parent = Engine::Scene::Get().Root()) {
    for (const Engine::SceneObject* child : parent.Children()) {
        if (!child->IsActiveSelf()) continue;
        visit(*child);
        VisitActive(visit, *child);
    }
}

template <class T>
std::vector<T*> AllActive() {
    std::vector<T*> found;
    VisitActive([&](const Engine::SceneObject& object) {
        if (T* match = object.Find<T>()) found.push_back(match);
    });
    return found;
}

}  // namespace Soak
