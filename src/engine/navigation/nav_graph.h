#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Engine {

class NavMesh;

/// The walkable area: a rectangle around its object, less the colliders on the obstacle layers.
class NavGraph final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Builds the graph from the scene as it stands. Agents cannot move before the first scan.
    void Scan();

    Vec2 size{20, 20};
    LayerMask obstacleLayers;
    /// How far the agents' centers keep from obstacles and from the rectangle's edge.
    float clearance = 0.4F;

private:
    friend class Navigation;

    std::shared_ptr<NavMesh> mesh;
};

}  // namespace Engine
