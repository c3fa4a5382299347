/*
 * Builds a mesh from the rectangle around its object and the solid shapes on the obstacle layers,
 * then registers itself with Navigation.
 */
#include "engine/navigation/nav_graph.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"

namespace Engine {

void NavGraph::Describe(Fields& fields) {
    fields.Optional("size", size);
    fields.Optional("obstacleLayers", obstacleLayers);
    fields.Optional("clearance", clearance);
    fields.Check("size", "must be positive", [this] { return size.x > 0 && size.y > 0; });
    fields.Check("clearance", "must not be negative", [this] { return clearance >= 0; });
}

void NavGraph::Scan() {
    const Rect area = Rect::Around(Vec2(Object().Position()), size);
    mesh = NavMesh::Build(area, Physics::Get().SolidShapes(obstacleLayers), clearance);
    // The graph scanned last becomes the current one, even if nothing walkable was found and its
    // mesh is null.
    Navigation::Get().graph = this;
}

}  // namespace Engine
