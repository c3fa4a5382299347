/*
 * Turns circles and boxes under an affine transform into world shapes, and tests them against
 * points and each other. The factories assign a kind only to shapes with a large enough extent and
 * a finite center, and the tests answer false for empty ones. Boxes keep half axes instead of an
 * angle, so rotation and skew need no separate case.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <box2d/b2_distance.h>

namespace Engine {
namespace {

constexpr float kMinExtent = 1e-5F;
/// Absorbs rounding, so that shapes which just touch do so wherever they are.
constexpr float kTouchDistance = 1e-4F;

bool IsFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}

std::array<b2Vec2, 4> Corners(Vec2 x, Vec2 y) {
    return {ToBox2D(-x - y), ToBox2D(x - y), ToBox2D(x + y), ToBox2D(y - x)};
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

Shape Shape::Circle(const Affine& toWorld, Vec2 center, float radius) {
    const auto [shorter, longer] = std::minmax({glm::length(toWorld.xAxis), glm::length(toWorld.yAxis)});
    Shape shape;
    shape.center = toWorld.Point(center);
    // Radius 1 under scales 2 and 0.5 becomes 2, while the shorter axis decides whether the circle
    // has collapsed.
    shape.radius = radius * longer;
    if (radius * shorter > kMinExtent && IsFinite(shape.center)) shape.kind = Kind::Circle;
    return shape;
}

Shape Shape::Box(const Affine& toWorld, Vec2 center, Vec2 size) {
    Shape shape;
    shape.center = toWorld.Point(center);
    shape.halfX = toWorld.xAxis * (size.x / 2);
    shape.halfY = toWorld.yAxis * (size.y / 2);
    const float signedArea = Cross(shape.halfX, shape.halfY);
    // A mirroring transform makes the area negative; flipping one half axis describes the same box
    // and keeps the bound in Contains positive.
    if (signedArea < 0) shape.halfY = -shape.halfY;
    if (std::abs(signedArea) > kMinExtent * kMinExtent && IsFinite(shape.center)) shape.kind = Kind::Box;
    return shape;
}

Rect Shape::Bounds() const {
    return Rect::Around(center, (glm::abs(halfX) + glm::abs(halfY) + radius) * 2.0F);
}

bool Shape::Contains(Vec2 point) const {
    if (IsEmpty()) return false;
    const Vec2 toPoint = point - center;
    if (kind == Kind::Circle) return glm::length(toPoint) <= radius;
    // Each product divided by the area is a coordinate along a half axis. With (1, 0) and (0, 2)
    // the area is 2; the point (0.5, 3) gives 3 and lies outside, while points on the edge count
    // as inside.
    return std::max(std::abs(Cross(halfX, toPoint)), std::abs(Cross(halfY, toPoint))) <= Cross(halfX, halfY);
}

bool Shape::Overlaps(const Shape& other) const {
    if (IsEmpty() || other.IsEmpty() || !Bounds().Overlaps(other.Bounds())) return false;
    const auto corners = Corners(halfX, halfY);
    const auto otherCorners = Corners(other.halfX, other.halfY);
    b2DistanceInput input;
    input.proxyA.Set(corners.data(), kind == Kind::Box ? 4 : 1, radius);
    input.proxyB.Set(otherCorners.data(), other.kind == Kind::Box ? 4 : 1, other.radius);
    input.transformA.SetIdentity();
    // Only the difference of the centers enters, which keeps the numbers small when both shapes
    // are far from the world's origin.
    input.transformB.Set(ToBox2D(other.center - center), 0);
    input.useRadii = true;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance < kTouchDistance;
}

}  // namespace Engine
