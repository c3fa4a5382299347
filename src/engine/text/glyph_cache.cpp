#include "engine/text/glyph_cache.h"

#include <array>

#include "engine/render/atlas.h"
#include "engine/render/batcher.h"

namespace Engine {
namespace {

constexpr std::array kRasterSizes{12, 16, 22, 30, 42, 58, 80, 112, 156, 218, 304};
/// Glyphs seldom lie on whole pixels; a finer raster keeps bilinear sampling from blurring them.
constexpr float kOversampling = 1.25F;

}  // namespace

GlyphCache::GlyphCache(Batcher& batcher, Atlas& atlas)
    : batcher(batcher), texture(atlas.FirstPage()), packer(atlas.GlyphArea()) {}

int GlyphCache::RasterSizeFor(float screenPixelsPerEm) {
    for (const int size : kRasterSizes) {
        if (static_cast<float>(size) >= screenPixelsPerEm * kOversampling) return size;
    }
    return kRasterSizes.back();
}

const GlyphCache::Glyph& GlyphCache::Get(const Font& font, const GlyphStyle& style) {
    const Key key{&font, style};
    if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;
    const Glyph glyph = Store(font.Rasterize(style), style.pixelsPerEm);
    return glyphs[key] = glyph;
}

GlyphCache::Glyph GlyphCache::Store(const GlyphBitmap& raster, int pixelsPerEm) {
    if (raster.bitmap.pixels.empty()) return {};
    auto corner = packer.Place(raster.bitmap.size);
    if (!corner) {
        // Text that is waiting to be drawn still needs the old glyphs.
        batcher.Flush();
        glyphs.clear();
        packer.Clear();
        corner = packer.Place(raster.bitmap.size);
        if (!corner) return {};
    }
    texture.Upload(*corner, raster.bitmap);

    // The quad ends in the middle of the clear rim, so no neighbour is sampled.
    const Vec2 size = Vec2(raster.bitmap.size) - 1.0F;
    const auto em = static_cast<float>(pixelsPerEm);
    return {TextureRegion::Of(texture, Vec2(*corner) + 0.5F, size),
            {(Vec2(raster.offset) + 0.5F) / em, size / em}};
}

std::size_t GlyphCache::KeyHash::operator()(const Key& key) const {
    const auto& [font, style] = key;
    const std::size_t variant = style.pixelsPerEm * 4 + (style.bold ? 2 : 0) + (style.outline ? 1 : 0);
    return std::hash<const Font*>{}(font) ^ (variant << 16U | style.index);
}

}  // namespace Engine
