#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/physics/shape.h"

namespace Engine {

/// Detour's ground is its x and z.
inline Vec3 ToDetour(Vec2 point) {
    return {point.x, 0, point.y};
}
inline Vec2 FromDetour(const float* point) {
    return {point[0], point[2]};
}

/// The result of one scan: convex polygons that cover the places where an agent's center may be.
class NavMesh {
public:
    struct Place {
        dtPolyRef polygon = 0;
        Vec3 point{};
    };

    /// Null when nothing is left to walk on.
    static std::shared_ptr<NavMesh> Build(const Rect& area, const std::vector<Shape>& obstacles,
                                          float clearance);

    std::optional<Place> Nearest(Vec2 point) const;

    dtNavMeshQuery query;
    dtQueryFilter filter;

private:
    dtNavMesh polygons;
};

}  // namespace Engine
