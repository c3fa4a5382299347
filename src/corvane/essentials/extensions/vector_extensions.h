#pragma once

#include <algorithm>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace Corvane::VectorExtensions {

using Engine::Vec2;
using Engine::Vec2i;
using Engine::Vec3;

/// A component to set; an absent one stays as it is.
using Replacement = std::optional<float>;

inline Vec2 ToXZ(Vec3 v) {
    return {v.x, v.z};
}

inline Vec2 ToXY(Vec3 v) {
    return {v.x, v.y};
}

inline Vec3 Extend(Vec2 v, float z = 0) {
    return {v.x, v.y, z};
}

inline int Min(Vec2i v) {
    return std::min(v.x, v.y);
}

inline Vec3 Clone(Vec3 v, Replacement x = {}, Replacement y = {}, Replacement z = {}) {
    return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
}

inline Vec2 Clone(Vec2 v, Replacement x = {}, Replacement y = {}) {
    return {x.value_or(v.x), y.value_or(v.y)};
}

inline Vec3 Sum(Vec3 a, Vec2 b) {
    return a + Extend(b);
}

// The rest read a vector as the range from x to y.

inline int RandomValueInRange(Vec2i v, bool includeY = true) {
    return Engine::Random::Range(v.x, includeY ? v.y + 1 : v.y);
}

inline float RandomValueInRange(Vec2 v) {
    return Engine::Random::Range(v.x, v.y);
}

/// Both ends are included, and may come in either order.
inline bool IsInRange(Vec2i v, int i) {
    return Min(v) <= i && i <= std::max(v.x, v.y);
}

/// Clamps `t`.
inline float Lerp(Vec2 v, float t) {
    return Engine::Lerp(v.x, v.y, Engine::Clamp01(t));
}

}  // namespace Corvane::VectorExtensions
