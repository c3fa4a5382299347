#pragma once

#include <memory>
#include <vector>

#include "engine/core/roster.h"
#include "engine/core/service.h"
#include "engine/navigation/crowd.h"
#include "engine/navigation/nav_agent.h"

namespace Engine {

/// Moves the enabled agents over the graph that was scanned last.
class Navigation : public Service<Navigation> {
public:
    /// Called by `App`.
    void Step();

private:
    friend NavAgent;
    friend NavGraph;

    std::shared_ptr<NavMesh> Mesh() const { return graph ? graph->mesh : nullptr; }
    void Add(NavAgent& agent);

    Handle<NavGraph> graph;
    Roster<NavAgent> agents;
    Crowd crowd;
    std::vector<Walker*> walkers;
    unsigned joinedCount = 0;
};

}  // namespace Engine
