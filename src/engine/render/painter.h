#pragma once

#include <array>
#include <memory>
#include <span>

#include "engine/core/affine.h"
#include "engine/core/color.h"
#include "engine/core/enum_names.h"

namespace Engine {

class Atlas;
class Batcher;
class GlyphCache;
class ShaderFloats;
class Sprite;
struct Brush;
struct Pixel;
struct SpritePicture;
struct Vertex;

enum class DrawMode { Simple, Sliced, Tiled };

constexpr auto EnumEntries(DrawMode) {
    using enum DrawMode;
    return EnumTable<DrawMode>({{"Simple", Simple}, {"Sliced", Sliced}, {"Tiled", Tiled}});
}

struct SpriteStyle {
    Color color{};
    /// Borders that do not fit shrink, keeping their shape. Tiles start at the bottom left.
    DrawMode mode = DrawMode::Simple;
    /// Local units for one world unit of the sprite's borders and tiles: 100 on a canvas.
    float unitScale = 1;
    bool additive = false;
    /// Parameters of assets/shaders/sprite_effects.frag, at the cost of a draw call. They must outlive the
    /// frame's drawing.
    const ShaderFloats* effects = nullptr;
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
    Painter(Batcher& batcher, Atlas& atlas);
    ~Painter();

    /// Fills `area`, which is given in the local space of `toWorld`.
    void DrawSprite(const Sprite& sprite, const Affine& toWorld, const Rect& area, const SpriteStyle& style);
    /// The corners go around the quad.
    void DrawQuad(const Sprite& sprite, const std::array<QuadCorner, 4>& corners, bool additive);
    /// Between world positions, two pixels wide.
    void DrawLine(Vec2 from, Vec2 to, Color color);

    /// Cuts what follows to a world rectangle, within the enclosing clip.
    void PushClip(const Rect& worldArea);
    void PopClip();
    /// The world rectangle that the camera and the clips leave visible.
    Rect VisibleArea() const;
    /// Screen pixels to a world unit.
    float PixelsPerUnit() const;

    /// Starts a frame in which the world rectangle `view` fills the screen; called by `RenderSystem`.
    void Begin(const Rect& view, Vec2i screenSize);

    /// For the engine's own drawing: the brush's whole region over `area`.
    void DrawRegion(const Brush& brush, const Affine& toWorld, const Rect& area, Pixel tint);
    /// For the engine's own drawing: world positions and texture coordinates.
    void DrawPolygon(const Brush& brush, std::span<const Vertex> convexPolygon);
    GlyphCache& Glyphs();

private:
    struct State;

    /// At the level for a picture drawn `worldSize` large.
    SpritePicture PictureFor(const Sprite& sprite, Vec2 worldSize);
    /// The cells that the last layout made, each as a quad.
    void DrawCells(const Brush& brush, const Affine& toWorld, Pixel tint);
    Brush BrushFor(const SpritePicture& picture, const Sprite& sprite, const Rect& worldBounds,
                   const SpriteStyle& style);

    std::unique_ptr<State> state;
};

}  // namespace Engine
