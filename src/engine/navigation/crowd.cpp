/*
 * Advances the walkers one after another, each against where the others stand at that moment. Step
 * rebuilds the grid, then lets each walker with a wish choose an aim at intervals in Plan and move
 * towards it every step in Walk. Walk measures the speed really achieved, and the stuck time
 * derived from it decides in the next Plan whether the walker gives up and waits.
 */
#include "engine/navigation/crowd.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float kPlanSeconds = 0.1F;
constexpr float kPlanSecondsWhileWaiting = 0.4F;

/// A walker that stays below this share of its top speed for so long waits instead.
constexpr float kStuckSpeedShare = 0.1F;
constexpr float kStuckSeconds = 0.5F;
constexpr float kNoticeableProgress = 0.25F;
/// The gap, in radii, that a squeezing walker needs all round to take its full size again.
constexpr float kRoomToRelax = 0.5F;

constexpr int kSlidePasses = 2;
constexpr float kRoundingAllowance = 1e-5F;

float RoomTowards(const Neighbour& neighbour) {
    // Overlap counts as no room, which stops a further approach but still lets the walker move
    // away. An entangled neighbour sets no limit.
    return neighbour.IsEntangled() ? std::numeric_limits<float>::max() : std::max(neighbour.gap, 0.0F);
}

Vec2 Slide(Vec2 step, std::span<const Neighbour> neighbours) {
    for (int pass = 0; pass < kSlidePasses; ++pass) {
        for (const Neighbour& neighbour : neighbours) {
            const float excess = glm::dot(step, neighbour.direction) - RoomTowards(neighbour);
            // A step of (3, 0) towards a neighbour 1 away in direction (1, 0) has an excess of 2
            // and becomes (1, 0); any sideways part stays. Correcting for one neighbour can turn
            // the step into another, hence the second pass.
            if (excess > 0) step -= neighbour.direction * excess;
        }
    }
    return step;
}

/// The share of the step that runs into nobody.
float FreeShare(Vec2 step, std::span<const Neighbour> neighbours) {
    float share = 1;
    for (const Neighbour& neighbour : neighbours) {
        const float approach = glm::dot(step, neighbour.direction);
        const float room = RoomTowards(neighbour);
        // If 2 of the step leads towards a neighbour with room for 0.5, the share is 0.25.
        if (approach > room + kRoundingAllowance) share = std::min(share, room / approach);
    }
    return share;
}

void TrackProgress(Walker& walker, float seconds) {
    Walker::Gait& gait = walker.gait;
    // Compares with the aim, so a walker aiming for speed 2 is stuck below 0.2. An aim that is
    // itself tiny beside the wish counts as stuck too.
    const bool isStuck = glm::length(gait.velocity) < kStuckSpeedShare * glm::length(gait.aim) ||
                         glm::length(gait.aim) < kStuckSpeedShare * glm::length(walker.wish);
    gait.secondsStuck = isStuck ? gait.secondsStuck + seconds : 0;
    gait.secondsWithoutProgress += seconds;
    if (const float remainder = walker.path.RemainingLength();
        remainder < gait.shortestRemainder - kNoticeableProgress) {
        gait.shortestRemainder = remainder;
        gait.secondsWithoutProgress = 0;
    }
}

}  // namespace

void Crowd::Step(std::span<Walker* const> walkers, float seconds) {
    float topSpeed = 0;
    for (const Walker* walker : walkers) topSpeed = std::max(topSpeed, walker->maxSpeed);
    // The grid is built once for the whole step although walkers move during it, so it is told the
    // farthest that one can get.
    grid.Rebuild(walkers, topSpeed * seconds);

    for (Walker* walker : walkers) {
        if (walker->wish == Vec2()) {
            walker->gait = {};
            continue;
        }
        walker->secondsToNextPlan -= seconds;
        if (walker->secondsToNextPlan <= 0) Plan(*walker);
        if (walker->IsMoving()) Walk(*walker, seconds);
    }
}

void Crowd::Plan(Walker& walker) {
    Walker::Gait& gait = walker.gait;
    walker.path.Straighten();
    const auto aim = gait.secondsStuck < kStuckSeconds ? ChooseAim(walker) : std::nullopt;
    gait.aim = aim.value_or(Vec2());
    gait.isWaiting = !aim;
    if (gait.isWaiting) {
        gait.velocity = {};
        // Starts the count afresh, so that the next plan looks for an aim again instead of waiting
        // forever.
        gait.secondsStuck = 0;
    }
    // Added, not assigned, so that lateness carries over: a timer at -0.02 goes to 0.08.
    walker.secondsToNextPlan += gait.isWaiting ? kPlanSecondsWhileWaiting : kPlanSeconds;
}

std::optional<Vec2> Crowd::ChooseAim(Walker& walker) {
    if (walker.isSqueezing && grid.Near(walker, walker.fullRadius * kRoomToRelax).empty())
        walker.isSqueezing = false;
    const auto choose = [&] { return steering.Choose(walker, grid.Near(walker, Steering::SightOf(walker))); };
    auto aim = choose();
    // Plan has not yet updated isWaiting, so squeezing is tried only when the previous plan ended
    // in waiting as well.
    if (aim || !walker.gait.isWaiting || walker.isSqueezing) return aim;

    // Walkers that close in on one point wedge each other like the stones of an arch.
    walker.isSqueezing = true;
    aim = choose();
    walker.isSqueezing = aim.has_value();
    return aim;
}

void Crowd::Walk(Walker& walker, float seconds) {
    Walker::Gait& gait = walker.gait;
    const Vec2 velocity = MoveTowards(gait.velocity, gait.aim, walker.maxAcceleration * seconds);
    const float stride =
        std::min(std::min(glm::length(velocity), walker.maxSpeed) * seconds, walker.path.RemainingLength());
    const auto neighbours = grid.Near(walker, stride);

    const Vec2 from = walker.position;
    Vec2 to = walker.path.MoveTo(from + Slide(MoveTowards({}, velocity * seconds, stride), neighbours));
    // The path may answer with another point than the one asked for, so the step is checked again
    // as it really came out. If it is shortened, the path must be moved again to match the
    // position.
    if (const float share = FreeShare(to - from, neighbours); share < 1) {
        to = Lerp(from, to, share);
        walker.path.MoveTo(to);
    }
    walker.position = to;
    // Taken from the ground covered, so that being blocked shows up as lost speed.
    gait.velocity = (to - from) / seconds;
    TrackProgress(walker, seconds);
}

}  // namespace Engine
