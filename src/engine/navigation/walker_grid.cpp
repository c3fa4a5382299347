/*
 * Sorts walkers into square cells so that the neighbours of one can be found without testing all.
 * Rebuild fills the cells and Near reads them, but distances use the walkers' current positions,
 * so the cells may lag by the step that Rebuild was told to allow for.
 */
#include "engine/navigation/walker_grid.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Engine {
namespace {

constexpr float kCellSize = 1.5F;
/// Walkers beyond the grid share its outermost cells.
constexpr int kCellsPerSide = 32;
constexpr float kSamePlace = 1e-5F;

}  // namespace

void WalkerGrid::Rebuild(std::span<Walker* const> walkers, float maxStep) {
    origin = Vec2(std::numeric_limits<float>::max());
    margin = 0;
    for (const Walker* walker : walkers) {
        origin = glm::min(origin, walker->position);
        margin = std::max(margin, walker->fullRadius + maxStep);
    }

    cellStarts.assign(kCellsPerSide * kCellsPerSide + 1, 0);
    for (const Walker* walker : walkers) ++cellStarts[IndexOf(CellOf(walker->position))];
    std::partial_sum(cellStarts.begin(), cellStarts.end(), cellStarts.begin());
    entries.resize(walkers.size());
    // The sums hold each cell's end, and filling backwards turns them into starts. Counts 2, 0, 1
    // sum to 2, 2, 3 and finish as 0, 2, 2; the extra last element keeps the total, which ends the
    // last cell.
    for (const Walker* walker : walkers) entries[--cellStarts[IndexOf(CellOf(walker->position))]] = walker;
}

std::span<Neighbour> WalkerGrid::Near(const Walker& walker, float maxGap) {
    found.clear();
    if (walker.Radius() == 0) return found;
    const float reach = walker.Radius() + maxGap;
    // The margin covers the largest radius of a neighbour and how far it may have strayed from its
    // cell.
    const Vec2i low = CellOf(walker.position - (reach + margin));
    const Vec2i high = CellOf(walker.position + (reach + margin));
    // Two on one spot each see the other on the opposite side, so they part.
    Vec2 sideOfTwin(-1, 0);
    for (int y = low.y; y <= high.y; ++y) {
        const std::size_t end = cellStarts[IndexOf({high.x, y}) + 1];
        for (std::size_t i = cellStarts[IndexOf({low.x, y})]; i < end; ++i) {
            const Walker& other = *entries[i];
            const Vec2 offset = other.position - walker.position;
            const float range = reach + other.Radius();
            if (glm::dot(offset, offset) >= range * range || other.Radius() == 0) continue;
            if (&other == &walker) {
                // Both twins scan the entries in the same order. The earlier one passes itself
                // first and sees the other at (1, 0); the later one meets the other first, at (-1,
                // 0).
                sideOfTwin = -sideOfTwin;
                continue;
            }
            const float distance = glm::length(offset);
            found.push_back({&other, distance > kSamePlace ? offset / distance : sideOfTwin, distance,
                             distance - walker.Radius() - other.Radius()});
        }
    }
    return found;
}

Vec2i WalkerGrid::CellOf(Vec2 point) const {
    return Vec2i(glm::clamp((point - origin) / kCellSize, 0.0F, kCellsPerSide - 1.0F));
}

int WalkerGrid::IndexOf(Vec2i cell) {
    return cell.y * kCellsPerSide + cell.x;
}

}  // namespace Engine
