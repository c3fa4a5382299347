/*
 * Keeps a route across a navigation mesh for a point that moves, using Detour's path corridor.
 * Search stores the mesh and destination and hands over to Restart, which fills the corridor;
 * MoveTo then shifts the corridor's start as the point advances. Whenever the corridor changes,
 * FindCorners refreshes the cached corners and length that callers read. While the point is off
 * the mesh, each MoveTo searches anew instead.
 */
#include "engine/navigation/nav_path.h"

#include <algorithm>
#include <array>
#include <new>

#include <recastnavigation/DetourPathCorridor.h>

#include "engine/navigation/nav_mesh.h"

namespace Engine {
namespace {

constexpr int kMaxPolygons = 256;
constexpr int kCornersAhead = 4;
constexpr float kOnMeshTolerance = 0.02F;

}  // namespace

NavPath::NavPath() = default;

NavPath::~NavPath() = default;

void NavPath::Search(std::shared_ptr<NavMesh> onMesh, Vec2 from, Vec2 to) {
    mesh = std::move(onMesh);
    destination = to;
    Restart(from);
}

void NavPath::Restart(Vec2 from) {
    if (!mesh) return;
    const auto start = mesh->Nearest(from);
    const auto goal = mesh->Nearest(destination);
    if (!start || !goal) return Clear();

    std::array<dtPolyRef, kMaxPolygons> polygons;
    int count = 0;
    mesh->query.findPath(start->polygon, goal->polygon, &start->point.x, &goal->point.x, &mesh->filter,
                         polygons.data(), &count, kMaxPolygons);
    if (count == 0) return Clear();
    // When the goal can't be reached, findPath ends at the polygon nearest to it, so the goal is
    // pulled onto the last polygon found and the target stays inside the corridor.
    Vec3 end{};
    mesh->query.closestPointOnPoly(polygons[count - 1], &goal->point.x, &end.x, nullptr);

    if (!corridor) {
        corridor = std::make_unique<dtPathCorridor>();
        // setCorridor asserts that the polygon count is below the capacity, so a full result of
        // 256 needs room for 257.
        if (!corridor->init(kMaxPolygons + 1)) throw std::bad_alloc();
    }
    corridor->reset(start->polygon, &start->point.x);
    corridor->setCorridor(&end.x, polygons.data(), count);
    position = from;
    isOnMesh = glm::distance(from, FromDetour(&start->point.x)) < kOnMeshTolerance;
    FindCorners();
    Straighten();
}

float NavPath::FreeDistance(Vec2 direction, float limit) const {
    if (!isOnMesh) return limit;
    const Vec3 end = ToDetour(position + direction * limit);
    dtRaycastHit hit{};
    mesh->query.raycast(corridor->getFirstPoly(), corridor->getPos(), &end.x, &mesh->filter, 0, &hit);
    // Detour sets t to FLT_MAX when no wall is hit, which yields the whole limit; a wall at t =
    // 0.25 with a limit of 2 yields 0.5.
    return std::min(hit.t, 1.0F) * limit;
}

Vec2 NavPath::MoveTo(Vec2 point) {
    if (!isOnMesh) {
        Restart(point);
        return point;
    }
    const Vec3 target = ToDetour(point);
    corridor->movePosition(&target.x, &mesh->query, &mesh->filter);
    position = FromDetour(corridor->getPos());
    FindCorners();
    return position;
}

void NavPath::Straighten() {
    const Vec2 end = FromDetour(corridor->getTarget());
    if (!isOnMesh || nextCorner == end) return;
    for (const Vec2& sight : {cornerAfterNext, end}) {
        const Vec3 target = ToDetour(sight);
        corridor->optimizePathVisibility(&target.x, glm::distance(position, sight), &mesh->query,
                                         &mesh->filter);
    }
    FindCorners();
}

void NavPath::FindCorners() {
    std::array<float, 3 * kCornersAhead> corners;
    std::array<unsigned char, kCornersAhead> flags;
    std::array<dtPolyRef, kCornersAhead> polygons;
    const int count = corridor->findCorners(corners.data(), flags.data(), polygons.data(), kCornersAhead,
                                            &mesh->query, &mesh->filter);
    const Vec2 end = FromDetour(corridor->getTarget());
    const auto corner = [&](int i) { return i < count ? FromDetour(&corners[3 * i]) : end; };
    nextCorner = isOnMesh ? corner(0) : FromDetour(corridor->getPos());
    cornerAfterNext = corner(1);
    // From (0, 0) by a corner at (3, 0) to an end at (3, 4) this gives 7; bends after the corner
    // are cut straight.
    remainingLength = glm::distance(position, nextCorner) + glm::distance(nextCorner, end);
}

}  // namespace Engine
