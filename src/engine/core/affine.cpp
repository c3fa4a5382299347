#include "engine/core/affine.h"

namespace Engine {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(ToRadians(degrees));
    const float sin = std::sin(ToRadians(degrees));
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    return Rect::Around(Point(rect.Center()), glm::abs(xAxis * rect.size.x) + glm::abs(yAxis * rect.size.y));
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (!std::isnormal(determinant)) return {{}, {}, {}};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {}};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

}  // namespace Engine
