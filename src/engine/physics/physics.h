#pragma once

#include "engine/core/service.h"
#include "engine/physics/collider.h"

namespace Engine {

/// Overlap tests between the enabled colliders. Nothing is pushed or simulated.
class Physics : public Service<Physics> {
public:
    /// A collider on one of `layers` that contains the point, as things stand now; null when there is none.
    /// Of several, the one whose layer comes first in the project's list wins.
    Collider* PointTest(Vec2 point, LayerMask layers);
    /// The same for a pointer: every layer but "Ignore Raycast", and no triggers.
    Collider* PointerTest(Vec2 point);

    /// Reports new contacts; called by `App`.
    void Step();
};

}  // namespace Engine
