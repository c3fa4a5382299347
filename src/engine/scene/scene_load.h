#pragma once

#include "engine/scene/scene.h"

namespace Engine {

/// Asks for a scene and follows its arrival. Every scene was read at launch, so a load takes one step, at
/// the end of the frame. Dropping this does not call the load off.
class SceneLoad {
public:
    /// An unknown index throws `std::out_of_range`.
    explicit SceneLoad(int sceneIndex) {
        Scene::Get().Load(sceneIndex);
        Scene::Get().onLoaded.Subscribe(listening, [this] { done = true; });
    }

    bool IsDone() const { return done; }
    /// From 0 to 1.
    float Progress() const { return done ? 1 : 0; }

private:
    Lifetime listening;
    bool done = false;
};

}  // namespace Engine
