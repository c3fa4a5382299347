#pragma once

#include "engine/core/affine.h"

namespace Engine {

/// A circle or a parallelogram in the world. One without area contains and overlaps nothing.
class Shape {
public:
    Shape() = default;
    /// It stays round: the longer axis of `toWorld` scales the radius.
    static Shape Circle(const Affine& toWorld, Vec2 center, float radius);
    static Shape Box(const Affine& toWorld, Vec2 center, Vec2 size);

    bool IsEmpty() const { return kind == Kind::Empty; }
    Rect Bounds() const;
    /// The outline counts as inside.
    bool Contains(Vec2 point) const;
    bool Overlaps(const Shape& other) const;

private:
    enum class Kind { Empty, Circle, Box };

    Kind kind = Kind::Empty;
    Vec2 center{};
    float radius = 0;
    /// From the center to the middles of two adjacent sides, counter-clockwise.
    Vec2 halfX{};
    Vec2 halfY{};
};

}  // namespace Engine
