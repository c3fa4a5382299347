/*
 * Turns a rectangle and its obstacles into a Detour mesh and finds the nearest walkable place on
 * it. Build samples the area in square cells, shrinks the free ones by the clearance, traces their
 * outlines, covers these with convex polygons and hands them to Detour as a single tile. A failing
 * library step throws, while an area with no walkable ground gives null.
 */
#include "engine/navigation/nav_mesh.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace Engine {
namespace {

constexpr float kCellSize = 0.2F;
/// How far, in cells, a straightened outline may stray from the cells that it stands for.
constexpr float kMaxOutlineError = 1;
constexpr int kMaxSearchNodes = 2048;

// Recast thinks in three dimensions. Our ground is one slab with open sky above it.
constexpr float kCellHeight = 1;
constexpr int kHeadroom = 3;
constexpr int kClimb = 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("the navigation graph could not be built");
}

bool IsBlocked(Vec2 cellCenter, const std::vector<Shape>& obstacles) {
    const Shape cell = Shape::Box({}, cellCenter, Vec2(kCellSize));
    // The whole cell is tested, not just its center, so an obstacle that touches part of a cell
    // blocks all of it.
    return std::any_of(obstacles.begin(), obstacles.end(), [&](const Shape& s) { return s.Overlaps(cell); });
}

Owned<rcCompactHeightfield> FindFreeCells(rcContext& context, const Rect& area,
                                          const std::vector<Shape>& obstacles) {
    // Rounded up so that the cells cover the whole area: a width of 0.5 gives 3 cells, which reach
    // 0.1 beyond it.
    const Vec2i cells(glm::ceil(area.size / kCellSize));
    const Vec3 min = ToDetour(area.min) - Vec3(0, kCellHeight, 0);
    const Vec3 max = ToDetour(area.Max()) + Vec3(0, kCellHeight, 0);
    const Owned<rcHeightfield> ground(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *ground, cells.x, cells.y, &min.x, &max.x, kCellSize, kCellHeight));
    for (int y = 0; y < cells.y; ++y) {
        for (int x = 0; x < cells.x; ++x) {
            // Blocked cells get no span at all, so to Recast they are holes in the ground.
            if (IsBlocked(area.min + (Vec2(x, y) + 0.5F) * kCellSize, obstacles)) continue;
            Require(rcAddSpan(&context, *ground, x, y, 0, 1, RC_WALKABLE_AREA, kClimb));
        }
    }
    Owned<rcCompactHeightfield> free(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, kHeadroom, kClimb, *ground, *free));
    return free;
}

Owned<rcPolyMesh> CoverWithPolygons(rcContext& context, rcCompactHeightfield& cells) {
    // The monotone method needs no distance field built beforehand. The zeros mean no border and
    // no minimum region size, so even small patches stay walkable.
    Require(rcBuildRegionsMonotone(&context, cells, 0, 0, 0));
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, cells, kMaxOutlineError, 0, *outlines));
    Owned<rcPolyMesh> mesh(rcAllocPolyMesh(), rcFreePolyMesh);
    // Erosion may have left nothing to outline. The mesh then keeps its zero polygons, which Build
    // reports as null.
    if (outlines->nconts > 0) Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *mesh));
    return mesh;
}

void HandToDetour(const rcPolyMesh& source, dtNavMesh& target) {
    // Detour's default filter accepts a polygon only if it has at least one flag set, so each gets
    // one.
    const std::vector<unsigned short> walkable(source.npolys, 1);
    dtNavMeshCreateParams params{};
    params.verts = source.verts;
    params.vertCount = source.nverts;
    params.polys = source.polys;
    params.polyFlags = walkable.data();
    params.polyAreas = source.areas;
    params.polyCount = source.npolys;
    params.nvp = source.nvp;
    rcVcopy(params.bmin, source.bmin);
    rcVcopy(params.bmax, source.bmax);
    params.cs = source.cs;
    params.ch = source.ch;

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size));
    // The flag makes the mesh the owner of the data, which it frees itself, so nothing is freed
    // here.
    Require(dtStatusSucceed(target.init(data, size, DT_TILE_FREE_DATA)));
}

}  // namespace

std::shared_ptr<NavMesh> NavMesh::Build(const Rect& area, const std::vector<Shape>& obstacles,
                                        float clearance) {
    // False turns off Recast's logging and timers.
    rcContext context(false);
    const auto cells = FindFreeCells(context, area, obstacles);
    if (cells->spanCount == 0) return nullptr;
    // Recast erodes in whole cells, so the clearance is rounded: 0.4 gives 2 cells, and 0.25 gives
    // 1. The edge of the rectangle is eroded like an obstacle.
    Require(rcErodeWalkableArea(&context, static_cast<int>(std::lround(clearance / kCellSize)), *cells));
    const auto cover = CoverWithPolygons(context, *cells);
    if (cover->npolys == 0) return nullptr;

    auto mesh = std::make_shared<NavMesh>();
    HandToDetour(*cover, mesh->polygons);
    // The query keeps a pointer to the polygons beside it, so they must be initialized first and
    // the NavMesh must stay where it was allocated.
    Require(dtStatusSucceed(mesh->query.init(&mesh->polygons, kMaxSearchNodes)));
    return mesh;
}

std::optional<NavMesh::Place> NavMesh::Nearest(Vec2 point) const {
    // The mesh was initialized from one block of data, so its only tile is the first.
    const dtMeshTile* tile = polygons.getTile(0);
    const Vec3 center = ToDetour(point);
    // Wide enough to take in the whole mesh from wherever the point is.
    const Vec3 reach(std::max(glm::distance(point, FromDetour(tile->header->bmin)),
                              glm::distance(point, FromDetour(tile->header->bmax))));
    Place place;
    query.findNearestPoly(&center.x, &reach.x, &filter, &place.polygon, &place.point.x);
    // Detour's reference 0 stands for no polygon.
    return place.polygon != 0 ? std::optional(place) : std::nullopt;
}

}  // namespace Engine
