#pragma once

#include "data/prelude.h"

namespace Dumbwaiter::Game {

/// Between two objects in the plane of the screen.
inline float FlatDistance(const SceneObject& a, const SceneObject& b) {
    return glm::distance(a.LocalToWorld().origin, b.LocalToWorld().origin);
}

}  // namespace Dumbwaiter::Game
