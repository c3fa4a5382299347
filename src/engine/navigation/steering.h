#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/navigation/walker_grid.h"

class dtObstacleAvoidanceQuery;

namespace Engine {

/// Chooses a walker's velocity in two stages: a way past those who stand, then a swerve for those who move.
class Steering {
public:
    Steering();
    ~Steering();

    /// The widest gap at which a neighbour matters.
    static float SightOf(const Walker& walker);

    /// Nothing when no way is worth taking. Reorders the neighbours.
    std::optional<Vec2> Choose(const Walker& walker, std::span<Neighbour> neighbours);

private:
    Vec2 Swerve(const Walker& walker, Vec2 velocity, std::span<Neighbour> movers);

    std::unique_ptr<dtObstacleAvoidanceQuery> sampler;
};

}  // namespace Engine
