#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/render/texture.h"

namespace Engine {

class Problems;
class Sprite;

/// A sprite on the GPU.
struct SpritePicture {
    /// The level to draw when `texelsPerPixel` of the full picture fall on one screen pixel.
    const TextureRegion& Level(float texelsPerPixel) const;

    /// The mipmaps, from the full picture down by halves.
    std::vector<TextureRegion> levels;
    bool isOpaque = false;
};

/// The textures of all sprites.
///
/// Each mipmap is packed as a picture of its own and the painter picks one for a whole sprite. So levels
/// cannot bleed into each other, and a pixel costs one bilinear sample, which matters without a real GPU.
class Atlas {
public:
    /// The rows at the top of the first page that are left to the glyph cache: text and sprites batch.
    static constexpr int kGlyphRows = 448;

    /// Decodes all but the standalone sprites of the `AssetLibrary`.
    explicit Atlas(Problems& problems);

    /// Valid until the frame ends. Loads a standalone sprite if need be.
    const SpritePicture& Picture(const Sprite& sprite);
    Texture& FirstPage() { return pages.front(); }
    /// Solid white.
    const TextureRegion& White() const { return white; }

    /// Frees the standalone sprites that have not been drawn for a while.
    void EndFrame();

private:
    struct Standalone {
        std::size_t sprite = 0;
        std::int64_t lastDrawn = 0;
        std::vector<std::unique_ptr<Texture>> textures;
    };

    void LoadStandalone(const Sprite& sprite);

    std::deque<Texture> pages;
    TextureRegion white;
    /// By sprite index.
    std::vector<SpritePicture> pictures;
    std::vector<Standalone> standalones;
    std::int64_t frame = 0;
};

}  // namespace Engine
