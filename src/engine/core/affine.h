#pragma once

#include "engine/core/math.h"

namespace Engine {

/// A transformation of the plane, given as the images of the two unit axes and of the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{};

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 Point(Vec2 p) const { return Direction(p) + origin; }
    /// The smallest axis-aligned rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const;
    /// A transformation that flattens the plane has no inverse; the answer then maps everything to 0.
    Affine Inverse() const;

    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }
};

}  // namespace Engine
