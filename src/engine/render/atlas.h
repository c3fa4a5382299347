#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/render/texture.h"

namespace Engine {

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
///
/// The launch does not wait for the pictures: they are decoded after it, on other threads where the
/// platform has them and otherwise a few in each frame, and one that is drawn before its turn is decoded
/// at once. A damaged one is logged, and drawn clear.
class Atlas {
public:
    /// The rows at the top of the first page that are left to the glyph cache: text and sprites batch.
    static constexpr int kGlyphRows = 448;

    /// Places all but the standalone sprites of the `AssetLibrary`, which must outlive it.
    Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;
    ~Atlas();

    /// Valid until the frame ends. Loads the sprite if need be.
    const SpritePicture& Picture(const Sprite& sprite);
    Texture& FirstPage() { return pages.front(); }
    /// Solid white.
    const TextureRegion& White() const { return white; }

    /// Goes on loading the atlas, and frees the standalone sprites that have not been drawn for a while.
    void EndFrame();

private:
    class Loader;

    struct Standalone {
        std::size_t sprite = 0;
        std::int64_t lastDrawn = 0;
        std::vector<std::unique_ptr<Texture>> textures;
    };

    void LoadStandalone(const Sprite& sprite);

    std::deque<Texture> pages;
    TextureRegion white;
    /// What a damaged picture draws.
    TextureRegion clear;
    std::unique_ptr<Loader> loader;
    /// By sprite index.
    std::vector<SpritePicture> pictures;
    std::vector<Standalone> standalones;
    std::int64_t frame = 0;
};

}  // namespace Engine
