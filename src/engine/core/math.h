#pragma once

#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kInterfaceUnitsPerWorldUnit = 100;

constexpr float ToRadians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float ToDegrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// Does not clamp `t`.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// The signed turn of at most 180 degrees that leads from one angle to the other.
inline float ShortestTurn(float fromDegrees, float toDegrees) {
    return std::remainder(toDegrees - fromDegrees, 360.0F);
}

/// A step of at most `maxDistance` that never passes `to`.
template <class Vec>
Vec MoveTowards(const Vec& from, const Vec& to, float maxDistance) {
    const float distance = glm::distance(from, to);
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

/// An axis-aligned rectangle; y points up.
struct Rect {
    Vec2 min{};
    Vec2 size{};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5F, size}; }

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5F; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= Max().x && p.y <= Max().y; }
    bool Overlaps(const Rect& other) const {
        return min.x <= other.Max().x && other.min.x <= Max().x && min.y <= other.Max().y &&
               other.min.y <= Max().y;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace Engine
