/*
 * Connects a scene object to the walker that the crowd moves. BriefWalker picks up teleports,
 * renews the path if needed and sets the walker's wish and limits; FollowWalker carries the
 * walker's new position back to the object. With an enabled AvoidanceController the wish comes
 * from its order, otherwise from DesiredVelocity.
 */
#include "engine/navigation/nav_agent.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/navigation/navigation.h"

namespace Engine {
namespace {

constexpr float kArrivalDistance = 0.05F;

}  // namespace

void NavAgent::Describe(Fields& fields) {
    fields.Optional("destination", destination);
    fields.Optional("canMove", canMove);
    fields.Optional("canSearch", canSearch);
    fields.Optional("updatePosition", updatePosition);
    fields.Optional("maxSpeed", maxSpeed);
    fields.Optional("maxAcceleration", maxAcceleration);
    fields.Check("maxSpeed", "must not be negative", [this] { return maxSpeed >= 0; });
    fields.Check("maxAcceleration", "must not be negative", [this] { return maxAcceleration >= 0; });
}

void NavAgent::SearchPath() {
    // The path must start from where the object is now, which may have changed since the last
    // step.
    NoticeTeleport();
    walker.path.Search(Navigation::Get().Mesh(), walker.position, destination);
    walker.gait.ForgetProgress();
}

Vec2 NavAgent::DesiredVelocity() const {
    if (!walker.path.Exists() || walker.path.RemainingLength() < kArrivalDistance) return {};
    const Vec2 toCorner = walker.path.NextCorner() - walker.position;
    // Normalizing a zero vector would give NaN.
    if (toCorner == Vec2()) return {};
    // Plans are made only now and then, so it brakes as though at half strength.
    const float brakingSpeed = std::sqrt(maxAcceleration * walker.path.RemainingLength());
    return glm::normalize(toCorner) * std::min(maxSpeed, brakingSpeed);
}

void NavAgent::OnEnable() {
    avoidance = Object().Find<AvoidanceController>();
    Navigation::Get().Add(*this);
}

void NavAgent::OnDisable() {
    Navigation::Get().agents.Remove(*this);
    walker.path.Clear();
    walker.isSqueezing = false;
    walker.gait = {};
}

void NavAgent::NoticeTeleport() {
    const Vec2 position(Object().Position());
    if (position == lastSeenPosition) return;
    // The remembered position is updated along with the walker, so one teleport resets the gait
    // and restarts the path only once.
    lastSeenPosition = walker.position = position;
    walker.gait = {};
    walker.path.Restart(position);
}

void NavAgent::BriefWalker() {
    NoticeTeleport();
    if (canSearch && !walker.path.IsCurrent(Navigation::Get().Mesh().get(), destination)) SearchPath();

    const bool avoids = avoidance && avoidance->IsEnabled();
    // Taking the order also clears it, so without another Move the wish is zero in the next frame.
    const Vec2 order = avoids ? std::exchange(avoidance->order, {}) : DesiredVelocity();
    const bool mayWalk = canMove && updatePosition && walker.path.Exists();
    // Limits the order to maxSpeed and keeps its direction.
    walker.wish = mayWalk ? MoveTowards({}, order, maxSpeed) : Vec2();
    walker.fullRadius = avoids ? avoidance->radius : 0;
    walker.maxSpeed = maxSpeed;
    walker.maxAcceleration = maxAcceleration;
}

void NavAgent::FollowWalker() {
    if (!walker.IsMoving()) return;
    // The walker knows only the plane, so the object keeps its own z.
    Object().SetPosition({walker.position, Object().Position().z});
    // Under a transformed parent the object lands a rounding error away, which is no teleport.
    lastSeenPosition = Vec2(Object().Position());
}

void AvoidanceController::Describe(Fields& fields) {
    fields.Optional("radius", radius);
    fields.Check("radius", "must not be negative", [this] { return radius >= 0; });
}

void AvoidanceController::Move(Vec2 velocity) {
    order = velocity;
}

void AvoidanceController::OnEnable() {
    // OnEnable of the agent looks for the controller as well, so they find each other whichever is
    // enabled first.
    if (auto* agent = Object().Find<NavAgent>()) agent->avoidance = this;
}

void AvoidanceController::OnDisable() {
    // An order given before disabling must not take effect after enabling again.
    order = {};
}

}  // namespace Engine
