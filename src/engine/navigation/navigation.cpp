#include "engine/navigation/navigation.h"

#include "engine/core/time.h"

namespace Engine {
namespace {

/// Agents that join together make their first plans at different moments, which spreads the work.
constexpr unsigned kPlanPhases = 8;
constexpr float kPhaseSeconds = 0.0125F;

}  // namespace

void Navigation::Step() {
    walkers.clear();
    agents.ForEach([&](NavAgent& agent) {
        agent.BriefWalker();
        walkers.push_back(&agent.walker);
    });
    if (walkers.empty() || Time::Delta() <= 0) return;
    crowd.Step(walkers, Time::Delta());
    agents.ForEach([](NavAgent& agent) { agent.FollowWalker(); });
}

void Navigation::Add(NavAgent& agent) {
    agents.Add(agent);
    agent.walker.secondsToNextPlan = static_cast<float>(joinedCount++ % kPlanPhases) * kPhaseSeconds;
}

}  // namespace Engine
