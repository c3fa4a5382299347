#pragma once

#include <memory>

#include "engine/core/math.h"

class dtPathCorridor;

namespace Engine {

class NavMesh;

/// The way from a moving point to the reachable place nearest to a destination. It keeps the mesh that it
/// was found on. From outside that mesh it first leads onto it.
class NavPath {
public:
    NavPath();
    ~NavPath();

    void Search(std::shared_ptr<NavMesh> onMesh, Vec2 from, Vec2 to);
    /// Searches for the same destination from another place.
    void Restart(Vec2 from);
    void Clear() { mesh.reset(); }

    bool Exists() const { return mesh != nullptr; }
    bool IsCurrent(const NavMesh* latest, Vec2 to) const { return mesh.get() == latest && destination == to; }

    // The rest needs a path that exists.

    Vec2 NextCorner() const { return nextCorner; }
    /// Exact when the end is in sight, otherwise too low.
    float RemainingLength() const { return remainingLength; }
    /// How far one can walk along a unit direction before the mesh ends, up to `limit`.
    float FreeDistance(Vec2 direction, float limit) const;

    /// Moves the start a short way, sliding along the mesh's edge; answers where it got to.
    Vec2 MoveTo(Vec2 point);
    /// Drops the bends that straying from the path has made needless.
    void Straighten();

private:
    void FindCorners();

    std::shared_ptr<NavMesh> mesh;
    std::unique_ptr<dtPathCorridor> corridor;
    Vec2 position{};
    Vec2 destination{};
    bool isOnMesh = false;
    Vec2 nextCorner{};
    Vec2 cornerAfterNext{};
    float remainingLength = 0;
};

}  // namespace Engine
