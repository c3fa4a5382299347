#pragma once

#include <array>

#include "engine/core/affine.h"
#include "engine/core/color.h"
#include "engine/core/enum_names.h"

namespace Engine {

class Sprite;

enum class DrawMode { Simple, Sliced, Tiled };

constexpr auto EnumEntries(DrawMode) {
    using enum DrawMode;
    return EnumTable<DrawMode>({{"Simple", Simple}, {"Sliced", Sliced}, {"Tiled", Tiled}});
}

struct SpriteStyle {
    Color color{};
    DrawMode mode = DrawMode::Simple;
    /// Local units for one world unit of the sprite's borders and tiles: 100 on a canvas.
    float unitScale = 1;
    bool additive = false;
};

struct QuadCorner {
    /// World units.
    Vec2 position{};
    /// From 0 to 1 across the sprite, y up.
    Vec2 uv{};
    Color color{};
};

/// What renderers draw with. Things appear in the order of the calls; what is out of view is dropped.
class Painter {
public:
    /// Fills `area`, which is given in the local space of `toWorld`.
    void DrawSprite(const Sprite& sprite, const Affine& toWorld, const Rect& area, const SpriteStyle& style);
    /// The corners go around the quad.
    void DrawQuad(const Sprite& sprite, const std::array<QuadCorner, 4>& corners, bool additive);

    /// Cuts what follows to a world rectangle, within the enclosing clip.
    void PushClip(const Rect& worldArea);
    void PopClip();
    /// The world rectangle that the camera and the clips leave visible.
    Rect VisibleArea() const;
};

}  // namespace Engine
