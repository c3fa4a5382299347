#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/job.h"
#include "engine/core/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/texture.h"

namespace Engine {

class Sprite;

/// A sprite on the GPU, at the mipmap level that one draw asks for.
struct SpritePicture {
    TextureRegion region;
    bool isOpaque = false;
    /// From 0 to 1 across the picture, y up: outside this it samples as clear, so nothing there need be
    /// drawn.
    Rect inked{{0, 0}, {1, 1}};
};

/// The textures of all sprites.
///
/// Each mipmap is packed as a picture of its own and the painter picks one for a whole sprite. So levels
/// cannot bleed into each other, and a pixel costs one bilinear sample, which matters without a real GPU.
///
/// The pages hold the levels that a screen of the launch's size draws, and every level of small pictures and
/// of those marked as drawn enlarged. A finer level, and any level of a standalone sprite, gets a texture of
/// its own when it is drawn, and gives it back when it has not been drawn for a while. Memory so follows
/// the screen: a small window keeps no full-size pictures that it would never show.
///
/// The launch does not wait for the pages: their pictures are decoded after it, on other threads where the
/// platform has them and otherwise a few in each frame, and one that is drawn before its turn is decoded
/// at once. A damaged one is logged, and drawn clear. One whose file is not in yet waits for it: the game
/// holds before a frame with it is shown (`LateFiles`), and it is decoded once every file is in.
class Atlas {
public:
    static constexpr int kLevelCount = 4;

    /// Places all but the standalone sprites of the `AssetLibrary`, which must outlive it, for a screen of
    /// `screenSize` pixels.
    explicit Atlas(Vec2i screenSize);
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;
    ~Atlas();

    /// The level to draw when `texelsPerPixel` of the full picture fall on one screen pixel.
    static int LevelFor(float texelsPerPixel);
    /// The finest level that art at its own size draws at on a screen of `screenSize` pixels.
    static int FinestLevelFor(Vec2i screenSize);
    /// What the pages were made for: from this level on, they hold every sprite.
    int FinestLevel() const { return finest; }

    /// Begins to decode a standalone sprite on another thread, or, where the platform has none, decodes it at
    /// once: a frame ahead of its first draw, that frame does not wait for it.
    void Preload(const Sprite& sprite);
    /// Valid until the frame ends. Loads the sprite's level if need be.
    SpritePicture Picture(const Sprite& sprite, float texelsPerPixel);
    Texture& FirstPage() { return pages.front(); }
    /// The top left of the first page, which is left to the glyph cache: text and sprites batch.
    Vec2i GlyphArea() const { return glyphArea; }
    /// Solid white.
    const TextureRegion& White() const { return white; }

    /// Goes on loading the pages, and gives back the textures of levels that have not been drawn for a while.
    void EndFrame();

private:
    class Loader;

    /// What the atlas knows of one sprite.
    struct Entry {
        /// Levels from here on are in the pages.
        int firstPacked = kLevelCount;
        /// A level not loaded has no texture.
        std::array<TextureRegion, kLevelCount> levels{};
        /// Of each level, as `SpritePicture::inked`.
        std::array<Rect, kLevelCount> inked{};
        bool isOpaque = false;
        bool isDamaged = false;
        /// Its file is not in yet (`AssetFiles`).
        bool isLate = false;
    };

    /// A level with a texture of its own.
    struct Loose {
        std::size_t sprite = 0;
        int level = 0;
        std::int64_t lastDrawn = 0;
        std::unique_ptr<Texture> texture;
    };

    /// A standalone sprite's full picture, decoded ahead of its first draw.
    struct Preloaded {
        std::size_t sprite = 0;
        std::int64_t since = 0;
        Job<std::optional<Bitmap>> bitmap;
    };

    /// Whether the sprite's file is in (`AssetFiles`).
    bool IsIn(const Sprite& sprite);
    void LoadLoose(const Sprite& sprite, int level);
    std::optional<Bitmap> TakePreloaded(const Sprite& sprite);

    int finest = 0;
    Vec2i glyphArea{};
    std::deque<Texture> pages;
    TextureRegion white;
    /// What a damaged picture draws.
    TextureRegion clear;
    std::unique_ptr<Loader> loader;
    /// By sprite index.
    std::vector<Entry> entries;
    std::vector<Loose> loose;
    std::vector<Preloaded> preloaded;
    std::int64_t frame = 0;
    /// Spent in this frame on decoding and uploading what was drawn or preloaded.
    std::chrono::steady_clock::duration loadedThisFrame{};
};

}  // namespace Engine
