#pragma once

#include <gmock/gmock.h>

#include "engine/core/math.h"

namespace Testing {

/// Matches a vector by its x and y.
MATCHER_P2(IsNear, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(Engine::Vec2(arg), Engine::Vec2(x, y)) < 1e-3F;
}

}  // namespace Testing
