#pragma once

#include <memory>
#include <optional>

#include "engine/core/math.h"

namespace Engine {

/// Hands out rectangles of an area that do not overlap. It packs best when given the tallest first.
class RectPacker {
public:
    /// Throws `std::invalid_argument` for an area without room.
    explicit RectPacker(Vec2i area);
    ~RectPacker();

    /// The corner nearest the origin; nothing when there is no room.
    std::optional<Vec2i> Place(Vec2i size);
    void Clear();

private:
    struct Skyline;

    Vec2i area{};
    std::unique_ptr<Skyline> skyline;
};

}  // namespace Engine
