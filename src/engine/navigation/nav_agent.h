#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// The walkable area: a rectangle around its object, less the colliders on the obstacle layers.
class NavGraph final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Builds the graph from the scene as it stands. Agents cannot move before the first scan.
    void Scan();

    Vec2 size{20, 20};
    LayerMask obstacleLayers;
};

/// Finds a path to its destination and moves its object along it. Moving the object by hand teleports it.
class NavAgent final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Searches at once instead of when the automatic search comes round.
    void SearchPath();
    /// World units a second; zero without a path.
    Vec2 DesiredVelocity() const;

    Vec2 destination{};
    /// While false it stands still, and others steer around it.
    bool canMove = true;
    /// Searches again by itself when the destination or the graph has changed.
    bool canSearch = true;
    bool updatePosition = true;
    float maxSpeed = 1;
    float maxAcceleration = 1;
};

/// Keeps the agent on the same object clear of the others.
class AvoidanceController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The velocity to aim for in the next navigation step.
    void Move(Vec2 velocity);

    float radius = 0.5F;
};

}  // namespace Engine
