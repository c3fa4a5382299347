#pragma once

#include <unordered_map>

#include "engine/render/bitmap.h"
#include "engine/render/rect_packer.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"

namespace Engine {

class Atlas;
class Batcher;

struct GlyphBitmap {
    Bitmap bitmap{{0, 0}};
    /// From the pen to the bitmap's bottom left corner.
    Vec2i offset{};
};

/// Keeps rasterised glyphs in the corner that the atlas leaves to it, and starts afresh when it is full.
class GlyphCache {
public:
    struct Glyph {
        /// Without a texture when there is nothing to see.
        TextureRegion region;
        /// In ems from the pen.
        Rect area;
    };

    GlyphCache(Batcher& batcher, Atlas& atlas);

    /// The size to rasterise text at that appears `screenPixelsPerEm` large. There are few, so that text
    /// which a tween scales finds its glyphs ready.
    static int RasterSizeFor(float screenPixelsPerEm);

    /// Draw it before asking for the next.
    const Glyph& Get(const Font& font, const GlyphStyle& style);

private:
    using Key = std::pair<const Font*, GlyphStyle>;

    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    Glyph Store(const GlyphBitmap& raster, int pixelsPerEm);

    Batcher& batcher;
    Texture& texture;
    RectPacker packer;
    std::unordered_map<Key, Glyph, KeyHash> glyphs;
};

}  // namespace Engine
