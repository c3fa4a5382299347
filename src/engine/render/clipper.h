#pragma once

#include <span>
#include <vector>

#include "engine/render/batcher.h"

namespace Engine {

/// Cuts polygons to rectangles on the CPU, where a scissor would cost a draw call.
class Clipper {
public:
    /// The part of a convex polygon within `area`; valid until the next call.
    std::span<const Vertex> Clip(std::span<const Vertex> polygon, const Rect& area);

private:
    /// Keeps the side of the line `position[axis] == limit` that `direction` (1 or -1) points to.
    void Cut(int axis, float limit, float direction);

    std::vector<Vertex> kept;
    std::vector<Vertex> uncut;
};

}  // namespace Engine
