#include "engine/render/atlas.h"

#include <algorithm>
#include <future>
#include <thread>

#include "engine/assets/asset_library.h"
#include "engine/assets/problems.h"
#include "engine/core/log.h"
#include "engine/render/bitmap.h"
#include "engine/render/rect_packer.h"
#include "engine/render/sprite.h"

namespace Engine {
namespace {

constexpr int kMaxPageSide = 4096;
constexpr int kLevelCount = 4;
/// Beyond this many texels to a pixel, bilinear sampling begins to shimmer and the next level takes over.
constexpr float kMaxTexelsPerPixel = 1.7F;
constexpr int kGutter = 1;
constexpr std::int64_t kStandaloneIdleFrames = 300;
constexpr unsigned kMaxDecodingThreads = 8;

/// The place of one bitmap, gutter included.
struct Slot {
    Vec2i size{};
    std::size_t page = 0;
    Vec2i corner{};
};

/// Places the slots and answers the height that each page needs.
std::vector<int> Pack(std::vector<Slot>& slots, int side) {
    std::vector<Slot*> tallestFirst;
    tallestFirst.reserve(slots.size());
    for (Slot& slot : slots) tallestFirst.push_back(&slot);
    std::ranges::stable_sort(tallestFirst, std::greater{}, [](const Slot* slot) { return slot->size.y; });

    std::deque<RectPacker> packers;
    packers.emplace_back(Vec2i(side)).Place({side, Atlas::kGlyphRows});
    std::vector<int> heights{Atlas::kGlyphRows};
    for (Slot* slot : tallestFirst) {
        std::optional<Vec2i> corner;
        while (!(corner = packers[slot->page].Place(slot->size))) {
            if (++slot->page < packers.size()) continue;
            packers.emplace_back(Vec2i(side));
            heights.push_back(0);
        }
        slot->corner = *corner;
        heights[slot->page] = std::max(heights[slot->page], corner->y + slot->size.y);
    }
    return heights;
}

/// `kLevelCount` slots for each sprite.
std::vector<Slot> SlotsFor(const std::vector<Sprite*>& sprites) {
    std::vector<Slot> slots;
    for (const Sprite* sprite : sprites) {
        Vec2i size = sprite->pixelSize;
        for (int level = 0; level < kLevelCount; ++level, size = Bitmap::HalfOf(size)) {
            slots.push_back({size + 2 * kGutter});
        }
    }
    return slots;
}

struct Mipmaps {
    /// With gutters; none when the file is damaged.
    std::vector<Bitmap> levels;
    bool isOpaque = false;
};

Mipmaps DecodeMipmaps(const Sprite* sprite) {
    auto bitmap = Bitmap::Decode(sprite->file);
    if (!bitmap || bitmap->size != sprite->pixelSize) return {};
    Mipmaps mipmaps{{}, bitmap->IsOpaque()};
    for (int level = 0; level < kLevelCount; ++level) {
        if (level > 0) bitmap = bitmap->Halved();
        mipmaps.levels.push_back(bitmap->WithGutter());
    }
    return mipmaps;
}

/// Calls `use(i, mipmaps)` for each sprite in turn on this thread, while others decode a few ahead.
template <class Use>
void DecodeAll(const std::vector<Sprite*>& sprites, const Use& use) {
    const std::size_t ahead = std::clamp(std::thread::hardware_concurrency(), 1U, kMaxDecodingThreads);
    std::deque<std::future<Mipmaps>> pending;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        while (pending.size() < ahead && i + pending.size() < sprites.size()) {
            pending.push_back(std::async(std::launch::async, DecodeMipmaps, sprites[i + pending.size()]));
        }
        use(i, pending.front().get());
        pending.pop_front();
    }
}

TextureRegion UploadLevel(Texture& texture, Vec2i corner, const Mipmaps& mipmaps, int level) {
    texture.Upload(corner, mipmaps.levels[level]);
    // An odd side rounds up as it halves; the picture covers only the exact half.
    const Vec2 size = Vec2(mipmaps.levels[0].size - 2 * kGutter) / static_cast<float>(1 << level);
    return TextureRegion::Of(texture, corner + kGutter, size);
}

}  // namespace

const TextureRegion& SpritePicture::Level(float texelsPerPixel) const {
    std::size_t level = 0;
    for (; texelsPerPixel > kMaxTexelsPerPixel && level + 1 < levels.size(); ++level) texelsPerPixel /= 2;
    return levels[level];
}

Atlas::Atlas(Problems& problems) {
    std::vector<Sprite*> sprites = AssetLibrary::Get().All<Sprite>();
    pictures.resize(sprites.size());
    std::erase_if(sprites, [](const Sprite* sprite) { return sprite->standalone; });

    Bitmap whiteBitmap(Vec2i(1 + 2 * kGutter));
    std::ranges::fill(whiteBitmap.pixels, Pixel{255, 255, 255, 255});
    std::vector<Slot> slots = SlotsFor(sprites);
    const Slot& whiteSlot = slots.emplace_back(Slot{whiteBitmap.size});

    const int side = std::min(kMaxPageSide, Texture::MaxSide());
    for (const int height : Pack(slots, side)) pages.emplace_back(Vec2i(side, height));
    pages[whiteSlot.page].Upload(whiteSlot.corner, whiteBitmap);
    white = TextureRegion::Of(pages[whiteSlot.page], whiteSlot.corner + kGutter, {1, 1});

    DecodeAll(sprites, [&](std::size_t i, const Mipmaps& mipmaps) {
        if (mipmaps.levels.empty()) {
            problems.Add("assets/art/" + sprites[i]->Path() + ".png", 1, "file", "the picture is damaged");
            return;
        }
        SpritePicture& picture = pictures[sprites[i]->index];
        picture.isOpaque = mipmaps.isOpaque;
        for (int level = 0; level < kLevelCount; ++level) {
            const Slot& slot = slots[i * kLevelCount + level];
            picture.levels.push_back(UploadLevel(pages[slot.page], slot.corner, mipmaps, level));
        }
    });
}

const SpritePicture& Atlas::Picture(const Sprite& sprite) {
    if (sprite.standalone) {
        if (pictures[sprite.index].levels.empty()) LoadStandalone(sprite);
        std::ranges::find(standalones, sprite.index, &Standalone::sprite)->lastDrawn = frame;
    }
    return pictures[sprite.index];
}

void Atlas::LoadStandalone(const Sprite& sprite) {
    const Mipmaps mipmaps = DecodeMipmaps(&sprite);
    Standalone& standalone = standalones.emplace_back(Standalone{sprite.index});
    SpritePicture& picture = pictures[sprite.index];
    picture.isOpaque = mipmaps.isOpaque;
    if (mipmaps.levels.empty()) {
        Log::Error("The picture {} is damaged.", sprite.Path());
        const auto& clear = standalone.textures.emplace_back(std::make_unique<Texture>(Bitmap({1, 1})));
        picture.levels.push_back({clear.get()});
        return;
    }
    for (int level = 0; level < kLevelCount; ++level) {
        standalone.textures.push_back(std::make_unique<Texture>(mipmaps.levels[level].size));
        picture.levels.push_back(UploadLevel(*standalone.textures.back(), {0, 0}, mipmaps, level));
    }
}

void Atlas::EndFrame() {
    ++frame;
    const auto isIdle = [&](const Standalone& s) { return frame - s.lastDrawn > kStandaloneIdleFrames; };
    for (const Standalone& standalone : standalones) {
        if (isIdle(standalone)) pictures[standalone.sprite] = {};
    }
    std::erase_if(standalones, isIdle);
}

}  // namespace Engine
