#pragma once

#include "engine/navigation/nav_graph.h"
#include "engine/navigation/walker.h"
#include "engine/scene/component.h"

namespace Engine {

class AvoidanceController;

/// Finds a path to its destination and moves its object along it. Moving the object by hand teleports it.
/// With an `AvoidanceController` beside it, it moves only in frames in which that is told to.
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
    /// While false it leaves its object where it is.
    bool updatePosition = true;
    float maxSpeed = 1;
    float maxAcceleration = 1;

private:
    friend class Navigation;
    friend AvoidanceController;

    void OnEnable() override;
    void OnDisable() override;

    void NoticeTeleport();
    void BriefWalker();
    void FollowWalker();

    Handle<AvoidanceController> avoidance;
    Walker walker;
    Vec2 lastSeenPosition{};
};

/// Keeps the agent on the same object clear of the others. To get through a gap in a jam it may give up a
/// quarter of its radius for a while.
class AvoidanceController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The velocity to aim for in the next navigation step.
    void Move(Vec2 velocity);

    float radius = 0.5F;

private:
    friend NavAgent;

    void OnEnable() override;
    void OnDisable() override;

    Vec2 order{};
};

}  // namespace Engine
