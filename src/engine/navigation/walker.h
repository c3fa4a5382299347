#pragma once

#include <limits>

#include "engine/navigation/nav_path.h"

namespace Engine {

/// An agent as the crowd sees it.
struct Walker {
    /// What it has made of its orders so far; it starts afresh after standing still.
    struct Gait {
        void ForgetProgress() {
            shortestRemainder = std::numeric_limits<float>::max();
            secondsWithoutProgress = 0;
        }

        Vec2 velocity{};
        /// The velocity that it accelerates towards, chosen anew a few times a second.
        Vec2 aim{};
        /// It found no way on, and rests until there is one.
        bool isWaiting = false;
        float secondsStuck = 0;
        float shortestRemainder = std::numeric_limits<float>::max();
        float secondsWithoutProgress = 0;
    };

    static constexpr float kSqueezedShare = 0.75F;

    float Radius() const { return isSqueezing ? fullRadius * kSqueezedShare : fullRadius; }
    bool IsMoving() const { return wish != Vec2() && !gait.isWaiting; }

    Vec2 position{};
    /// At 0 it neither avoids nor is avoided.
    float fullRadius = 0;
    /// It has made itself slim to slip through a gap, and stays so until it has room again.
    bool isSqueezing = false;
    float maxSpeed = 0;
    float maxAcceleration = 0;
    /// The velocity that it would take if it were alone. Zero stands it still; anything else needs a path.
    Vec2 wish{};
    NavPath path;
    Gait gait;
    float secondsToNextPlan = 0;
};

}  // namespace Engine
