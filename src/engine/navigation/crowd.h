#pragma once

#include <span>

#include "engine/navigation/steering.h"
#include "engine/navigation/walker_grid.h"

namespace Engine {

/// Moves walkers past each other. Nobody is ever pushed: each takes its own step in turn, cut short where
/// it would make an overlap. That is what keeps a jam still, and why this is not a `dtCrowd`.
class Crowd {
public:
    void Step(std::span<Walker* const> walkers, float seconds);

private:
    void Plan(Walker& walker);
    std::optional<Vec2> ChooseAim(Walker& walker);
    void Walk(Walker& walker, float seconds);

    WalkerGrid grid;
    Steering steering;
};

}  // namespace Engine
