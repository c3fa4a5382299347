#include "engine/navigation/steering.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <new>

#include <recastnavigation/DetourObstacleAvoidance.h>

#include "engine/navigation/nav_mesh.h"

namespace Engine {
namespace {

constexpr float kMinSight = 1;
constexpr float kSightSeconds = 0.4F;

/// Ways are tried in a fan of this many turns to each side of the wish.
constexpr int kTurns = 8;
constexpr float kTurnAngle = ToRadians(14);
/// What a step is worth for leading anywhere at all, where one straight ahead is worth 1 more. It takes a
/// walker around a jam, and fades while that brings it no nearer.
constexpr float kWanderWorth = 0.55F;
constexpr float kPatienceSeconds = 4;
/// What a step gains by keeping the heading, so that a walker does not dither between two ways.
constexpr float kHeadingWorth = 0.25F;
/// It takes a better way to end a wait than to keep walking.
constexpr float kMinWorthToWalk = 0.08F;
constexpr float kMinWorthToStart = 0.6F;

/// How much leaving an overlap outweighs the wish.
constexpr float kPartingWeight = 1.5F;

constexpr std::size_t kMaxMovers = 5;
constexpr dtObstacleAvoidanceParams kSampling{.velBias = 0.6F,
                                              .weightDesVel = 2,
                                              .weightCurVel = 0.75F,
                                              .weightSide = 0.25F,
                                              .weightToi = 1.2F,
                                              .horizTime = 1,
                                              .adaptiveDivs = 5,
                                              .adaptiveRings = 2,
                                              .adaptiveDepth = 3};

struct Way {
    Vec2 direction{};
    float length = 0;
};

Vec2 UnitOrZero(Vec2 v) {
    const float length = glm::length(v);
    return length > 1e-4F ? v / length : Vec2();
}

Vec2 Turned(Vec2 v, Vec2 turn) {
    return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

Vec2 WantedDirection(const Walker& walker, std::span<const Neighbour> neighbours) {
    Vec2 away{};
    for (const Neighbour& neighbour : neighbours) {
        if (neighbour.IsEntangled()) away += neighbour.direction * neighbour.gap;
    }
    return UnitOrZero(UnitOrZero(walker.wish) + UnitOrZero(away) * kPartingWeight);
}

float FreeDistance(Vec2 direction, float limit, std::span<const Neighbour> obstacles) {
    for (const Neighbour& obstacle : obstacles) {
        const float along = glm::dot(direction, obstacle.direction) * obstacle.distance;
        if (along <= 0) continue;
        const float contact = obstacle.distance - obstacle.gap;
        const float depthSquared =
            contact * contact - (obstacle.distance * obstacle.distance - along * along);
        if (depthSquared > 0) limit = std::min(limit, along - std::sqrt(depthSquared));
    }
    return std::max(limit, 0.0F);
}

std::optional<Way> FindWay(const Walker& walker, Vec2 wanted, std::span<const Neighbour> obstacles) {
    const Walker::Gait& gait = walker.gait;
    const float sight = std::min(Steering::SightOf(walker), walker.path.RemainingLength());
    const float wander = kWanderWorth * Clamp01(1 - gait.secondsWithoutProgress / kPatienceSeconds);
    const Vec2 heading = UnitOrZero(gait.velocity);

    std::optional<Way> best;
    float toBeat = (gait.isWaiting ? kMinWorthToStart : kMinWorthToWalk) * std::min(sight, 1.0F);
    const auto consider = [&](Vec2 direction, bool mindEdges) {
        const float rate =
            glm::dot(direction, wanted) + wander + kHeadingWorth * (glm::dot(direction, heading) - 0.5F);
        if (rate * sight <= toBeat) return;
        float length = FreeDistance(direction, sight, obstacles);
        if (mindEdges && rate * length > toBeat) length = walker.path.FreeDistance(direction, length);
        if (rate * length <= toBeat) return;
        toBeat = rate * length;
        best = Way{direction, length};
    };

    // The path itself keeps to the mesh, though it may run along an edge or bend within sight.
    consider(wanted, glm::dot(wanted, UnitOrZero(walker.path.NextCorner() - walker.position)) < 0.99F);
    if (best && best->length == sight) return best;
    const Vec2 turn(std::cos(kTurnAngle), std::sin(kTurnAngle));
    Vec2 left = wanted;
    Vec2 right = wanted;
    for (int i = 0; i < kTurns; ++i) {
        consider(left = Turned(left, turn), true);
        consider(right = Turned(right, {turn.x, -turn.y}), true);
    }
    return best;
}

}  // namespace

Steering::Steering() : sampler(std::make_unique<dtObstacleAvoidanceQuery>()) {
    if (!sampler->init(kMaxMovers, 1)) throw std::bad_alloc();
}

Steering::~Steering() = default;

float Steering::SightOf(const Walker& walker) {
    return kMinSight + (walker.gait.isWaiting ? 0 : walker.maxSpeed * kSightSeconds);
}

std::optional<Vec2> Steering::Choose(const Walker& walker, std::span<Neighbour> neighbours) {
    const Vec2 wanted = WantedDirection(walker, neighbours);
    const auto end =
        std::remove_if(neighbours.begin(), neighbours.end(), std::mem_fn(&Neighbour::IsEntangled));
    // One who waits does not count on anybody getting out of the way.
    const auto firstMover = std::partition(neighbours.begin(), end, [&](const Neighbour& n) {
        return walker.gait.isWaiting || !n.walker->IsMoving();
    });
    const auto way = FindWay(walker, wanted, {neighbours.begin(), firstMover});
    if (!way) return std::nullopt;

    float speed = glm::length(walker.wish);
    if (way->length < SightOf(walker))
        speed = std::min(speed, std::sqrt(2 * walker.maxAcceleration * way->length));
    return Swerve(walker, way->direction * speed, {firstMover, end});
}

Vec2 Steering::Swerve(const Walker& walker, Vec2 velocity, std::span<Neighbour> movers) {
    const auto nearest = movers.first(std::min(movers.size(), kMaxMovers));
    std::partial_sort(movers.begin(), nearest.end(), movers.end(),
                      [](const Neighbour& a, const Neighbour& b) { return a.gap < b.gap; });
    sampler->reset();
    for (const Neighbour& mover : nearest) {
        // It is for the one behind to give way.
        if (glm::dot(mover.direction, velocity) <= 0) continue;
        const Vec3 place = ToDetour(mover.walker->position);
        const Vec3 motion = ToDetour(mover.walker->gait.velocity);
        const Vec3 aim = ToDetour(mover.walker->gait.aim);
        sampler->addCircle(&place.x, mover.walker->Radius() - Neighbour::kToleratedOverlap, &motion.x,
                           &aim.x);
    }
    if (sampler->getObstacleCircleCount() == 0) return velocity;

    const Vec3 place = ToDetour(walker.position);
    const Vec3 motion = ToDetour(walker.gait.velocity);
    const Vec3 wanted = ToDetour(velocity);
    Vec3 chosen{};
    sampler->sampleVelocityAdaptive(&place.x, walker.Radius(), glm::length(velocity), &motion.x, &wanted.x,
                                    &chosen.x, &kSampling);
    return FromDetour(&chosen.x);
}

}  // namespace Engine
