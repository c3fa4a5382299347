/*
 * Finds shortest grid paths with the A* search. An open list holds the cells still to visit, and a
 * matrix of nodes holds the best known cost and predecessor of each cell. FindPath takes the most
 * promising open cell, improves its neighbours and, at the destination, follows the predecessors
 * back. A step costs 1 and the Manhattan distance never overstates what remains, so the first
 * arrival is a shortest one.
 */
#include "corvane/essentials/extensions/matrix_extensions.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace Corvane::MatrixExtensions {
namespace {

using Engine::Vec2i;

// An infinite cost marks a cell not reached yet, so the first route to it always counts as an
// improvement.
struct Node {
    float costSoFar = std::numeric_limits<float>::infinity();
    float fScore = 0;
    Vec2i cameFrom = kNoCell;
};
using Nodes = Engine::Matrix<Node>;

std::vector<Vec2i> GetNeighbors(Vec2i cell, const Nodes& nodes) {
    std::vector<Vec2i> neighbors;
    for (const Vec2i& step : {Vec2i{0, 1}, Vec2i{0, -1}, Vec2i{1, 0}, Vec2i{-1, 0}}) {
        const Vec2i neighbor = cell + step;
        if (nodes.Contains(neighbor.x, neighbor.y)) neighbors.push_back(neighbor);
    }
    return neighbors;
}

/// The earliest wins a tie.
Vec2i GetNodeWithLowestFScore(const std::vector<Vec2i>& openList, const Nodes& nodes) {
    // The list must not be empty, since the result is dereferenced; the loop in FindPath sees to
    // that.
    return *std::min_element(openList.begin(), openList.end(), [&](Vec2i a, Vec2i b) {
        return nodes(a.x, a.y).fScore < nodes(b.x, b.y).fScore;
    });
}

// Only the start has kNoCell as its predecessor, which ends the walk. Cells are collected from the
// end backwards, hence the reversal.
Path ReconstructPath(const Nodes& nodes, Vec2i end) {
    Path path;
    for (Vec2i cell = end; cell != kNoCell; cell = nodes(cell.x, cell.y).cameFrom) path.push_back(cell);
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

float TileDistance(Vec2i from, Vec2i to) {
    return static_cast<float>(std::abs(from.x - to.x) + std::abs(from.y - to.y));
}

std::optional<Path> FindPath(Vec2i size, Vec2i from, Vec2i destination, const CellTest& isWalkable) {
    Nodes nodes(size.x, size.y);
    nodes(from.x, from.y) = {0, TileDistance(from, destination), kNoCell};
    std::vector<Vec2i> openList{from};

    while (!openList.empty()) {
        const Vec2i current = GetNodeWithLowestFScore(openList, nodes);
        if (current == destination) return ReconstructPath(nodes, current);
        std::erase(openList, current);

        const float cost = nodes(current.x, current.y).costSoFar + 1;
        for (const Vec2i& cell : GetNeighbors(current, nodes)) {
            Node& node = nodes(cell.x, cell.y);
            // Equal cost is refused too, so the search does not step back or go in circles. A
            // destination other than the start must pass isWalkable.
            if (!isWalkable(cell) || cost >= node.costSoFar) continue;
            node = {cost, cost + TileDistance(cell, destination), current};
            // A cell that is already waiting has just had its node updated, so it is not queued
            // twice.
            if (std::find(openList.begin(), openList.end(), cell) == openList.end()) openList.push_back(cell);
        }
    }
    return std::nullopt;
}

}  // namespace Corvane::MatrixExtensions
