#include "engine/render/painter.h"

#include <algorithm>

#include "engine/render/atlas.h"
#include "engine/render/batcher.h"
#include "engine/render/clipper.h"
#include "engine/render/sprite.h"
#include "engine/render/strips.h"
#include "engine/text/glyph_cache.h"

namespace Engine {
namespace {

/// An opaque picture that covers this share of the view is worth a draw call to skip the blending.
constexpr float kLargeShareOfView = 0.05F;
constexpr float kLineWidthInPixels = 2;

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    return {min, glm::max(glm::min(a.Max(), b.Max()) - min, Vec2(0))};
}

float AreaOf(const Rect& rect) {
    return rect.size.x * rect.size.y;
}

Rect BoundsOf(std::span<const Vertex> polygon) {
    Vec2 min = polygon.front().position;
    Vec2 max = min;
    for (const Vertex& vertex : polygon) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return {min, max - min};
}

Strip Extent(const Rect& rect, int axis) {
    return {rect.min[axis], rect.Max()[axis]};
}

std::array<Vertex, 4> Cell(const TextureRegion& region, const Affine& toWorld, const Strip& x, const Strip& y,
                           Pixel tint) {
    return {{{toWorld.Point({x.from, y.from}), region.At({x.uvFrom, y.uvFrom}), tint},
             {toWorld.Point({x.to, y.from}), region.At({x.uvTo, y.uvFrom}), tint},
             {toWorld.Point({x.to, y.to}), region.At({x.uvTo, y.uvTo}), tint},
             {toWorld.Point({x.from, y.to}), region.At({x.uvFrom, y.uvTo}), tint}}};
}

/// The columns and rows that one sprite is drawn as. Each layout answers the local size at which the
/// picture then appears.
struct Grid {
    Vec2 Stretch(const Rect& area) {
        columns.push_back(Extent(area, 0));
        rows.push_back(Extent(area, 1));
        return area.size;
    }

    Vec2 Slice(const Sprite& sprite, const Rect& area, float scale) {
        const Vec2 borders(sprite.border.x + sprite.border.z, sprite.border.y + sprite.border.w);
        for (const int axis : {0, 1}) {
            if (borders[axis] * scale > area.size[axis]) scale = area.size[axis] / borders[axis];
        }
        const Vec2 size = sprite.bounds.size * scale;
        const Vec4 border = sprite.border * scale;
        SliceAxis(Extent(area, 0), size.x, border.x, border.z, columns);
        SliceAxis(Extent(area, 1), size.y, border.w, border.y, rows);
        return size;
    }

    Vec2 Tile(const Sprite& sprite, const Rect& area, float scale, const Rect& visible) {
        const Vec2 size = sprite.bounds.size * scale;
        TileAxis(Extent(area, 0), size.x, Extent(visible, 0), columns);
        TileAxis(Extent(area, 1), size.y, Extent(visible, 1), rows);
        return size;
    }

    Vec2 LayOut(const Sprite& sprite, const Affine& toWorld, const Rect& area, const SpriteStyle& style,
                const Rect& visible) {
        columns.clear();
        rows.clear();
        if (style.mode == DrawMode::Tiled) {
            return Tile(sprite, area, style.unitScale, toWorld.Inverse().Bounds(visible));
        }
        const bool isSliced = style.mode == DrawMode::Sliced && sprite.border != Vec4(0);
        return isSliced ? Slice(sprite, area, style.unitScale) : Stretch(area);
    }

    /// Whether the strips of each axis meet end to end, in the picture as on the screen, so that the
    /// cells can share their corners.
    bool IsLattice() const {
        const auto meet = [](const std::vector<Strip>& strips) {
            return std::adjacent_find(strips.begin(), strips.end(), [](const Strip& a, const Strip& b) {
                       return a.to != b.from || a.uvTo != b.uvFrom;
                   }) == strips.end();
        };
        return !columns.empty() && !rows.empty() && meet(columns) && meet(rows);
    }

    /// The corners of the cells, a row of them at a time from the first row up.
    void Corners(const TextureRegion& region, const Affine& toWorld, Pixel tint,
                 std::vector<Vertex>& corners) {
        corners.clear();
        for (std::size_t row = 0; row <= rows.size(); ++row) {
            const auto [y, v] = Edge(rows, row);
            for (std::size_t column = 0; column <= columns.size(); ++column) {
                const auto [x, u] = Edge(columns, column);
                corners.push_back({toWorld.Point({x, y}), region.At({u, v}), tint});
            }
        }
    }

    /// Where strip `index` begins, in local units and in the picture; one past the last, where that ends.
    static std::pair<float, float> Edge(const std::vector<Strip>& strips, std::size_t index) {
        if (index == 0) return {strips.front().from, strips.front().uvFrom};
        return {strips[index - 1].to, strips[index - 1].uvTo};
    }

    /// Leaves out what would only sample the clear round a picture's ink: blending it changes no pixel.
    void KeepInked(const Rect& inked) {
        KeepWithin(columns, inked.min.x, inked.Max().x);
        KeepWithin(rows, inked.min.y, inked.Max().y);
    }

    std::vector<Strip> columns;
    std::vector<Strip> rows;
};

}  // namespace

struct Painter::State {
    Batcher& batcher;
    Atlas& atlas;
    GlyphCache glyphs{batcher, atlas};
    const Shader* effectsShader = Shader::Find("sprite_effects");

    /// The view, then each clip within the one before.
    std::vector<Rect> clips;
    float pixelsPerUnit = 1;
    Clipper clipper;
    Grid grid;
    std::vector<Vertex> corners;
};

Painter::Painter(Batcher& batcher, Atlas& atlas) : state(new State{batcher, atlas}) {}

Painter::~Painter() = default;

void Painter::Begin(const Rect& view, Vec2i screenSize) {
    state->clips.assign(1, view);
    state->pixelsPerUnit = static_cast<float>(screenSize.y) / view.size.y;
    state->batcher.SetView(view);
}

void Painter::DrawSprite(const Sprite& sprite, const Affine& toWorld, const Rect& area,
                         const SpriteStyle& style) {
    if (!(style.color.a > 0 && area.size.x > 0 && area.size.y > 0)) return;
    const Rect bounds = toWorld.Bounds(area);
    if (!bounds.Overlaps(VisibleArea())) return;

    const Vec2 localSize = state->grid.LayOut(sprite, toWorld, area, style, VisibleArea());
    const Vec2 scale(glm::length(toWorld.xAxis), glm::length(toWorld.yAxis));
    const SpritePicture picture = PictureFor(sprite, localSize * scale);
    const Brush brush = BrushFor(picture, sprite, bounds, style);
    // Another shader may make something of clear pixels.
    if (!brush.shader) state->grid.KeepInked(picture.inked);
    DrawCells(brush, toWorld, ToTint(style.color, style.additive));
}

void Painter::DrawCells(const Brush& brush, const Affine& toWorld, Pixel tint) {
    Grid& grid = state->grid;
    if (grid.IsLattice()) {
        grid.Corners(brush.region, toWorld, tint, state->corners);
        const Rect& clip = state->clips.back();
        const Rect bounds = BoundsOf(state->corners);
        if (clip.Contains(bounds.min) && clip.Contains(bounds.Max())) {
            state->batcher.AddGrid(brush, state->corners, grid.columns.size() + 1);
            return;
        }
    }
    for (const Strip& row : grid.rows) {
        for (const Strip& column : grid.columns) {
            DrawPolygon(brush, Cell(brush.region, toWorld, column, row, tint));
        }
    }
}

SpritePicture Painter::PictureFor(const Sprite& sprite, Vec2 worldSize) {
    // The less reduced axis decides, so that a squeezed sprite stays sharp.
    const Vec2 texelsPerPixel = Vec2(sprite.pixelSize) / (worldSize * state->pixelsPerUnit);
    return state->atlas.Picture(sprite, std::min(texelsPerPixel.x, texelsPerPixel.y));
}

Brush Painter::BrushFor(const SpritePicture& picture, const Sprite& sprite, const Rect& worldBounds,
                        const SpriteStyle& style) {
    Brush brush{picture.region};
    if (style.effects && !style.effects->AreAllZero()) {
        brush.shader = state->effectsShader;
        brush.floats = style.effects;
    } else if (picture.isOpaque && style.color.a >= 1 && !style.additive) {
        const float share = AreaOf(Intersection(worldBounds, VisibleArea())) / AreaOf(state->clips.front());
        brush.blend = !sprite.standalone && share < kLargeShareOfView;
    }
    return brush;
}

void Painter::DrawQuad(const Sprite& sprite, const std::array<QuadCorner, 4>& corners, bool additive) {
    const auto texelsPerUnit = [&](const QuadCorner& a, const QuadCorner& b) {
        return glm::length((a.uv - b.uv) * Vec2(sprite.pixelSize)) / glm::distance(a.position, b.position);
    };
    const float density =
        std::fmin(texelsPerUnit(corners[0], corners[1]), texelsPerUnit(corners[1], corners[2]));
    const Brush brush{state->atlas.Picture(sprite, density / state->pixelsPerUnit).region};
    std::array<Vertex, 4> quad;
    std::transform(corners.begin(), corners.end(), quad.begin(), [&](const QuadCorner& corner) {
        return Vertex{corner.position, brush.region.At(corner.uv), ToTint(corner.color, additive)};
    });
    DrawPolygon(brush, quad);
}

void Painter::DrawLine(Vec2 from, Vec2 to, Color color) {
    if (from == to) return;
    const Vec2 along = to - from;
    const Vec2 across = glm::normalize(Vec2(-along.y, along.x)) * (kLineWidthInPixels / PixelsPerUnit());
    DrawRegion({state->atlas.White()}, {along, across, from}, {{0, -0.5F}, {1, 1}}, ToTint(color));
}

void Painter::DrawRegion(const Brush& brush, const Affine& toWorld, const Rect& area, Pixel tint) {
    DrawPolygon(brush, Cell(brush.region, toWorld, Extent(area, 0), Extent(area, 1), tint));
}

void Painter::DrawPolygon(const Brush& brush, std::span<const Vertex> convexPolygon) {
    const Rect& clip = state->clips.back();
    const Rect bounds = BoundsOf(convexPolygon);
    if (!bounds.Overlaps(clip)) return;
    const bool isWithin = clip.Contains(bounds.min) && clip.Contains(bounds.Max());
    state->batcher.Add(brush, isWithin ? convexPolygon : state->clipper.Clip(convexPolygon, clip));
}

void Painter::PushClip(const Rect& worldArea) {
    state->clips.push_back(Intersection(worldArea, VisibleArea()));
}

void Painter::PopClip() {
    if (state->clips.size() > 1) state->clips.pop_back();
}

Rect Painter::VisibleArea() const {
    return state->clips.back();
}

float Painter::PixelsPerUnit() const {
    return state->pixelsPerUnit;
}

GlyphCache& Painter::Glyphs() {
    return state->glyphs;
}

}  // namespace Engine
