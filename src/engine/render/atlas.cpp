#include "engine/render/atlas.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>

#include "engine/assets/asset_library.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"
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
/// What a frame may spend on loading the atlas, beside what it draws.
constexpr std::chrono::milliseconds kLoadingPerFrame{4};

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
    std::stable_sort(tallestFirst.begin(), tallestFirst.end(),
                     [](const Slot* a, const Slot* b) { return a->size.y > b->size.y; });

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
std::vector<Slot> SlotsFor(const std::vector<const Sprite*>& sprites) {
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

TextureRegion UploadLevel(Texture& texture, Vec2i corner, const Mipmaps& mipmaps, int level) {
    texture.Upload(corner, mipmaps.levels[level]);
    // An odd side rounds up as it halves; the picture covers only the exact half.
    const Vec2 size = Vec2(mipmaps.levels[0].size - 2 * kGutter) / static_cast<float>(1 << level);
    return TextureRegion::Of(texture, corner + kGutter, size);
}

/// A single colour in a slot of its own.
struct Swatch {
    Swatch(Pixel pixel, std::vector<Slot>& slots) : bitmap(Vec2i(1 + 2 * kGutter)), slot(slots.size()) {
        std::fill(bitmap.pixels.begin(), bitmap.pixels.end(), pixel);
        slots.push_back({bitmap.size});
    }

    TextureRegion Upload(std::deque<Texture>& pages, const std::vector<Slot>& slots) const {
        Texture& page = pages[slots[slot].page];
        page.Upload(slots[slot].corner, bitmap);
        return TextureRegion::Of(page, slots[slot].corner + kGutter, {1, 1});
    }

    Bitmap bitmap;
    std::size_t slot;
};

}  // namespace

/// Decodes the sprites of the atlas in turn, and uploads them as they are ready.
class Atlas::Loader {
public:
    Loader(Atlas& atlas, const std::vector<const Sprite*>& sprites, std::vector<Slot> placed)
        : atlas(atlas),
          slots(std::move(placed)),
          firstSlots(atlas.pictures.size()),
          waiting(sprites.rbegin(), sprites.rend()) {
        for (std::size_t i = 0; i < sprites.size(); ++i) firstSlots[sprites[i]->index] = i * kLevelCount;
        StartDecoding();
    }

    /// For a sprite that has not been loaded yet.
    void LoadNow(const Sprite& sprite) {
        const auto isSprite = [&](const auto& each) { return each.first == &sprite; };
        if (const auto found = std::find_if(decoding.begin(), decoding.end(), isSprite);
            found != decoding.end()) {
            Store(sprite, found->second.get());
            decoding.erase(found);
            return;
        }
        waiting.erase(std::remove(waiting.begin(), waiting.end(), &sprite), waiting.end());
        Store(sprite, DecodeMipmaps(&sprite));
    }

    /// Once a frame, for a moment.
    void Continue() {
        const auto until = std::chrono::steady_clock::now() + kLoadingPerFrame;
        const auto hasTime = [&] { return std::chrono::steady_clock::now() < until; };
        if constexpr (kHasThreads) {
            for (auto each = decoding.begin(); each != decoding.end() && hasTime();) {
                if (each->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                    ++each;
                    continue;
                }
                Store(*each->first, each->second.get());
                each = decoding.erase(each);
            }
            StartDecoding();
        } else {
            while (!waiting.empty() && hasTime()) {
                const Sprite* next = waiting.back();
                waiting.pop_back();
                Store(*next, DecodeMipmaps(next));
            }
        }
    }

private:
    /// Keeps a few threads busy, each with one sprite.
    void StartDecoding() {
        if constexpr (kHasThreads) {
            const std::size_t threads =
                std::clamp(std::thread::hardware_concurrency(), 1U, kMaxDecodingThreads);
            while (decoding.size() < threads && !waiting.empty()) {
                const Sprite* next = waiting.back();
                waiting.pop_back();
                decoding.emplace_back(next, std::async(std::launch::async, DecodeMipmaps, next));
            }
        }
    }

    void Store(const Sprite& sprite, const Mipmaps& mipmaps) {
        SpritePicture& picture = atlas.pictures[sprite.index];
        if (mipmaps.levels.empty()) {
            Log::Error("The picture {} is damaged.", sprite.Path());
            picture.levels.push_back(atlas.clear);
            return;
        }
        picture.isOpaque = mipmaps.isOpaque;
        for (int level = 0; level < kLevelCount; ++level) {
            const Slot& slot = slots[firstSlots[sprite.index] + level];
            picture.levels.push_back(UploadLevel(atlas.pages[slot.page], slot.corner, mipmaps, level));
        }
    }

    Atlas& atlas;
    std::vector<Slot> slots;
    /// By sprite index.
    std::vector<std::size_t> firstSlots;
    /// The next is last.
    std::vector<const Sprite*> waiting;
    std::deque<std::pair<const Sprite*, std::future<Mipmaps>>> decoding;
};

const TextureRegion& SpritePicture::Level(float texelsPerPixel) const {
    std::size_t level = 0;
    for (; texelsPerPixel > kMaxTexelsPerPixel && level + 1 < levels.size(); ++level) texelsPerPixel /= 2;
    return levels[level];
}

Atlas::Atlas() {
    const std::vector<Sprite*> all = AssetLibrary::Get().All<Sprite>();
    pictures.resize(all.size());
    std::vector<const Sprite*> sprites;
    std::copy_if(all.begin(), all.end(), std::back_inserter(sprites),
                 [](const Sprite* sprite) { return !sprite->standalone; });

    std::vector<Slot> slots = SlotsFor(sprites);
    const Swatch whiteSwatch(Pixel{255, 255, 255, 255}, slots);
    const Swatch clearSwatch(Pixel{}, slots);
    const int side = std::min(kMaxPageSide, Texture::MaxSide());
    for (const int height : Pack(slots, side)) pages.emplace_back(Vec2i(side, height));
    white = whiteSwatch.Upload(pages, slots);
    clear = clearSwatch.Upload(pages, slots);
    loader = std::make_unique<Loader>(*this, sprites, std::move(slots));
}

Atlas::~Atlas() = default;

const SpritePicture& Atlas::Picture(const Sprite& sprite) {
    SpritePicture& picture = pictures[sprite.index];
    if (sprite.standalone) {
        if (picture.levels.empty()) LoadStandalone(sprite);
        std::find_if(standalones.begin(), standalones.end(), [&](const Standalone& each) {
            return each.sprite == sprite.index;
        })->lastDrawn = frame;
    } else if (picture.levels.empty()) {
        loader->LoadNow(sprite);
    }
    return picture;
}

void Atlas::LoadStandalone(const Sprite& sprite) {
    const Mipmaps mipmaps = DecodeMipmaps(&sprite);
    Standalone& standalone = standalones.emplace_back(Standalone{sprite.index});
    SpritePicture& picture = pictures[sprite.index];
    picture.isOpaque = mipmaps.isOpaque;
    if (mipmaps.levels.empty()) {
        Log::Error("The picture {} is damaged.", sprite.Path());
        const auto& clearTexture =
            standalone.textures.emplace_back(std::make_unique<Texture>(Bitmap({1, 1})));
        picture.levels.push_back({clearTexture.get()});
        return;
    }
    for (int level = 0; level < kLevelCount; ++level) {
        standalone.textures.push_back(std::make_unique<Texture>(mipmaps.levels[level].size));
        picture.levels.push_back(UploadLevel(*standalone.textures.back(), {0, 0}, mipmaps, level));
    }
}

void Atlas::EndFrame() {
    ++frame;
    loader->Continue();
    const auto isIdle = [&](const Standalone& s) { return frame - s.lastDrawn > kStandaloneIdleFrames; };
    for (const Standalone& standalone : standalones) {
        if (isIdle(standalone)) pictures[standalone.sprite] = {};
    }
    std::erase_if(standalones, isIdle);
}

}  // namespace Engine
