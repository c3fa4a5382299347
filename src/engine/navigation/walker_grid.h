#pragma once

#include <span>
#include <vector>

#include "engine/navigation/walker.h"

namespace Engine {

/// Another walker as seen from one.
struct Neighbour {
    static constexpr float kToleratedOverlap = 0.03F;

    /// Only placing makes two overlap. They do not block each other until they have parted, or a heap would
    /// lock itself for good.
    bool IsEntangled() const { return gap < -kToleratedOverlap; }

    const Walker* walker = nullptr;
    /// A unit vector.
    Vec2 direction{};
    /// Between the centers.
    float distance = 0;
    /// Between the outlines; negative when they overlap.
    float gap = 0;
};

/// Finds the walkers near one of them, in an order that depends on their places and their order alone.
class WalkerGrid {
public:
    /// They may each move up to `maxStep` before the next rebuild.
    void Rebuild(std::span<Walker* const> walkers, float maxStep);
    /// Those whose gap is below `maxGap`. The next call overwrites the answer.
    std::span<Neighbour> Near(const Walker& walker, float maxGap);

private:
    Vec2i CellOf(Vec2 point) const;
    static int IndexOf(Vec2i cell);

    Vec2 origin{};
    float margin = 0;
    /// Sorted by cell, row by row.
    std::vector<const Walker*> entries;
    std::vector<std::size_t> cellStarts;
    std::vector<Neighbour> found;
};

}  // namespace Engine
