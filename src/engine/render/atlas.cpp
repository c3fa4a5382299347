#include "engine/render/atlas.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/assets/asset_files.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/late_files.h"
#include "engine/core/job.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/bitmap.h"
#include "engine/render/rect_packer.h"
#include "engine/render/sprite.h"

namespace Engine {
namespace {

constexpr int kMaxPageSide = 4096;
/// Beyond this many texels to a pixel, bilinear sampling begins to shimmer and the next level takes over.
constexpr float kMaxTexelsPerPixel = 1.7F;
/// The glyph cache's height: as tall as the largest glyph. Its width shrinks with the screen, as glyphs do.
constexpr int kGlyphRows = 448;
/// Pictures of at most this many pixels keep every level in the pages.
constexpr int kSmallPicturePixels = 128 * 128;
constexpr int kGutter = 1;
/// In texels: how far from its ink a picture may still sample something that is not clear. Bilinear
/// filtering reaches half a texel, and the other half is for rounding.
constexpr float kInkReach = 1;
constexpr std::int64_t kLooseIdleFrames = 300;
/// A preloaded picture that is not drawn within this many frames is let go.
constexpr std::int64_t kPreloadedFrames = 300;
constexpr unsigned kMaxDecodingThreads = 2;
/// What a frame may spend on loading the atlas ahead of its draws. The pictures that it decodes because they
/// are drawn, or are about to be, count against it: a frame that has waited for those loads nothing more.
constexpr std::chrono::milliseconds kLoadingPerFrame{4};
/// How far into its work a frame may still begin to load ahead: one that sets a scene up on a slow phone is
/// past it already, and leaves the loading to the lighter frames that follow.
constexpr std::chrono::milliseconds kFrameWorkBeforeLoading{8};

/// Adds the time from its making to its end to a total.
class Stopwatch {
public:
    explicit Stopwatch(std::chrono::steady_clock::duration& total)
        : total(total), start(std::chrono::steady_clock::now()) {}
    Stopwatch(const Stopwatch&) = delete;
    Stopwatch& operator=(const Stopwatch&) = delete;
    ~Stopwatch() { total += std::chrono::steady_clock::now() - start; }

private:
    std::chrono::steady_clock::duration& total;
    std::chrono::steady_clock::time_point start;
};

/// The place of one bitmap, gutter included.
struct Slot {
    Vec2i size{};
    std::size_t page = 0;
    Vec2i corner{};
};

/// Places the slots beside the glyph area and answers the height that each page needs.
std::vector<int> Pack(std::vector<Slot>& slots, int side, Vec2i glyphArea) {
    std::vector<Slot*> tallestFirst;
    tallestFirst.reserve(slots.size());
    for (Slot& slot : slots) tallestFirst.push_back(&slot);
    std::stable_sort(tallestFirst.begin(), tallestFirst.end(),
                     [](const Slot* a, const Slot* b) { return a->size.y > b->size.y; });

    std::deque<RectPacker> packers;
    packers.emplace_back(Vec2i(side)).Place(glyphArea);
    std::vector<int> heights{glyphArea.y};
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

Vec2i SizeAt(Vec2i size, int level) {
    for (; level > 0; --level) size = Bitmap::HalfOf(size);
    return size;
}

struct Mipmaps {
    /// The level of the first bitmap.
    int first = 0;
    /// None when the file is damaged.
    std::vector<Bitmap> levels;
    /// Of each level, in its pixels.
    std::vector<Rect> inks;
    bool isOpaque = false;
};

/// Levels `first` to `last` of the picture, each with a clear gutter when it is to be packed.
Mipmaps LevelsOf(std::optional<Bitmap> bitmap, const Sprite* sprite, int first, int last, bool packed) {
    if (!bitmap || bitmap->size != sprite->pixelSize) return {};
    Mipmaps mipmaps{.first = first, .isOpaque = bitmap->IsOpaque()};
    for (int level = 0; level <= last; ++level) {
        if (level > 0) bitmap = bitmap->Halved();
        if (level < first) continue;
        mipmaps.inks.push_back(bitmap->InkBounds());
        if (packed) {
            mipmaps.levels.push_back(bitmap->WithGutter());
        } else {
            mipmaps.levels.push_back(level == last ? std::move(*bitmap) : *bitmap);
        }
    }
    return mipmaps;
}

Mipmaps DecodeLevels(const Sprite* sprite, int first, int last, bool packed) {
    return LevelsOf(Bitmap::Decode(sprite->file), sprite, first, last, packed);
}

/// An odd side rounds up as it halves; the picture covers only the exact half.
Vec2 ExactSizeAt(const Sprite& sprite, int level) {
    return Vec2(sprite.pixelSize) / static_cast<float>(1 << level);
}

/// Puts the level's bitmap, gutter and all, at `corner`.
TextureRegion UploadLevel(Texture& texture, Vec2i corner, const Sprite& sprite, const Mipmaps& mipmaps,
                          int level, int gutter) {
    texture.Upload(corner, mipmaps.levels[level - mipmaps.first]);
    return TextureRegion::Of(texture, corner + gutter, ExactSizeAt(sprite, level));
}

/// The part of a level, from 0 to 1 with y up, outside which it samples as clear.
Rect InkedArea(const Sprite& sprite, const Mipmaps& mipmaps, int level) {
    const Rect& ink = mipmaps.inks[level - mipmaps.first];
    if (ink.size.x <= 0) return {};
    const Vec2 size = ExactSizeAt(sprite, level);
    const Vec2 low = glm::clamp((ink.min - kInkReach) / size, Vec2(0), Vec2(1));
    const Vec2 high = glm::clamp((ink.Max() + kInkReach) / size, Vec2(0), Vec2(1));
    return {{low.x, 1 - high.y}, {high.x - low.x, high.y - low.y}};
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

/// Decodes the packed levels of the sprites in turn, and uploads them as they are ready.
class Atlas::Loader {
public:
    Loader(Atlas& atlas, const std::vector<const Sprite*>& sprites, std::vector<Slot> placed,
           std::vector<std::size_t> firstSlots)
        : atlas(atlas), slots(std::move(placed)), firstSlots(std::move(firstSlots)) {
        for (auto each = sprites.rbegin(); each != sprites.rend(); ++each) {
            (atlas.entries[(*each)->index].isLate ? late : waiting).push_back(*each);
        }
        StartDecoding();
    }

    /// For a sprite whose packed levels have not been loaded yet.
    void LoadNow(const Sprite& sprite) {
        const auto isSprite = [&](const auto& each) { return each.first == &sprite; };
        if (const auto found = std::find_if(decoding.begin(), decoding.end(), isSprite);
            found != decoding.end()) {
            Store(sprite, found->second.Get());
            decoding.erase(found);
            return;
        }
        std::erase(waiting, &sprite);
        std::erase(late, &sprite);
        Store(sprite, Decode(&sprite));
    }

    /// Once a frame, for what is left of `budget`. Without threads, a poll decodes, so this goes on while the
    /// frame has time.
    void Continue(std::chrono::steady_clock::duration budget) {
        const auto until = std::chrono::steady_clock::now() + budget;
        if (!late.empty() && AssetFiles::AreAllIn()) {
            // Before those that were waiting already, as those are the ones drawn soonest.
            waiting.insert(waiting.begin(), late.begin(), late.end());
            late.clear();
        }
        for (std::size_t i = 0; i < decoding.size() && std::chrono::steady_clock::now() < until;) {
            if (!decoding[i].second.Poll()) {
                ++i;
                continue;
            }
            Store(*decoding[i].first, decoding[i].second.Get());
            decoding.erase(decoding.begin() + static_cast<std::ptrdiff_t>(i));
            StartDecoding();
        }
        StartDecoding();
    }

private:
    Mipmaps Decode(const Sprite* sprite) const {
        return DecodeLevels(sprite, atlas.entries[sprite->index].firstPacked, kLevelCount - 1, true);
    }

    /// Keeps a few threads busy, each with one sprite.
    void StartDecoding() {
        const std::size_t threads = std::clamp(std::thread::hardware_concurrency(), 1U, kMaxDecodingThreads);
        while (decoding.size() < threads && !waiting.empty()) {
            const Sprite* next = waiting.back();
            waiting.pop_back();
            const int first = atlas.entries[next->index].firstPacked;
            decoding.emplace_back(
                next, Job<Mipmaps>([=] { return DecodeLevels(next, first, kLevelCount - 1, true); }));
        }
    }

    void Store(const Sprite& sprite, const Mipmaps& mipmaps) {
        Entry& entry = atlas.entries[sprite.index];
        if (mipmaps.levels.empty()) {
            Log::Error("The picture {} is damaged.", sprite.Path());
            entry.isDamaged = true;
            return;
        }
        entry.isOpaque = mipmaps.isOpaque;
        for (int level = entry.firstPacked; level < kLevelCount; ++level) {
            const Slot& slot = slots[firstSlots[sprite.index] + level - entry.firstPacked];
            entry.levels[level] =
                UploadLevel(atlas.pages[slot.page], slot.corner, sprite, mipmaps, level, kGutter);
            entry.inked[level] = InkedArea(sprite, mipmaps, level);
        }
    }

    Atlas& atlas;
    std::vector<Slot> slots;
    /// By sprite index: where its first packed level's slot is.
    std::vector<std::size_t> firstSlots;
    /// The next is last.
    std::vector<const Sprite*> waiting;
    /// Not in yet, in the same order.
    std::vector<const Sprite*> late;
    std::vector<std::pair<const Sprite*, Job<Mipmaps>>> decoding;
};

int Atlas::LevelFor(float texelsPerPixel) {
    int level = 0;
    for (; texelsPerPixel > kMaxTexelsPerPixel && level + 1 < kLevelCount; ++level) texelsPerPixel /= 2;
    return level;
}

int Atlas::FinestLevelFor(Vec2i screenSize) {
    const Vec2 artTexelsPerPixel = kArtScreenSize / Vec2(glm::max(screenSize, Vec2i(1)));
    return LevelFor(std::max(artTexelsPerPixel.x, artTexelsPerPixel.y));
}

Atlas::Atlas(Vec2i screenSize) : finest(FinestLevelFor(screenSize)) {
    const std::vector<Sprite*> all = AssetLibrary::Get().All<Sprite>();
    entries.resize(all.size());
    for (const Sprite* sprite : all) entries[sprite->index].isLate = !AssetFiles::IsIn(sprite->file);
    std::vector<const Sprite*> sprites;
    std::vector<Slot> slots;
    std::vector<std::size_t> firstSlots(all.size());
    for (const Sprite* sprite : all) {
        if (sprite->standalone) continue;
        const bool isSmall = sprite->pixelSize.x * sprite->pixelSize.y <= kSmallPicturePixels;
        const int firstPacked = isSmall || sprite->enlarged ? 0 : finest;
        entries[sprite->index].firstPacked = firstPacked;
        firstSlots[sprite->index] = slots.size();
        for (int level = firstPacked; level < kLevelCount; ++level) {
            slots.push_back({SizeAt(sprite->pixelSize, level) + 2 * kGutter});
        }
        sprites.push_back(sprite);
    }

    const Swatch whiteSwatch(Pixel{255, 255, 255, 255}, slots);
    const Swatch clearSwatch(Pixel{}, slots);
    const int side = std::min(kMaxPageSide, Texture::MaxSide());
    glyphArea = {side >> finest, kGlyphRows};
    for (const int height : Pack(slots, side, glyphArea)) pages.emplace_back(Vec2i(side, height));
    white = whiteSwatch.Upload(pages, slots);
    clear = clearSwatch.Upload(pages, slots);
    loader = std::make_unique<Loader>(*this, sprites, std::move(slots), std::move(firstSlots));
}

Atlas::~Atlas() = default;

SpritePicture Atlas::Picture(const Sprite& sprite, float texelsPerPixel) {
    Entry& entry = entries[sprite.index];
    if (!IsIn(sprite)) {
        // The page covers this frame with its loading bar, and the game waits from its end.
        LateFiles::Get().Need(sprite.file.generic_string());
        return {clear};
    }
    const int level = LevelFor(texelsPerPixel);
    if (!entry.isDamaged && !entry.levels[level].texture) {
        const Stopwatch counted(loadedThisFrame);
        if (level >= entry.firstPacked) {
            loader->LoadNow(sprite);
        } else {
            LoadLoose(sprite, level);
        }
    }
    if (entry.isDamaged) return {clear};
    // The loose levels of a picture go together, so that one that a camera's zoom leaves for a while is
    // still there when it comes back.
    if (level < entry.firstPacked) {
        for (Loose& each : loose) {
            if (each.sprite == sprite.index) each.lastDrawn = frame;
        }
    }
    return {entry.levels[level], entry.isOpaque, entry.inked[level]};
}

bool Atlas::IsIn(const Sprite& sprite) {
    Entry& entry = entries[sprite.index];
    if (entry.isLate) entry.isLate = !AssetFiles::IsIn(sprite.file);
    return !entry.isLate;
}

void Atlas::Preload(const Sprite& sprite) {
    const auto isSprite = [&](const Preloaded& each) { return each.sprite == sprite.index; };
    if (!sprite.standalone || !IsIn(sprite) || std::any_of(preloaded.begin(), preloaded.end(), isSprite))
        return;
    if (std::any_of(loose.begin(), loose.end(),
                    [&](const Loose& each) { return each.sprite == sprite.index; }))
        return;
    const std::filesystem::path file = sprite.file;
    preloaded.push_back(
        {sprite.index, frame, Job<std::optional<Bitmap>>([file] { return Bitmap::Decode(file); })});
    // Without threads the poll decodes it here, in the frame that asks, which comes before the one that first
    // draws it: the work of the frame that shows a new picture is so shared with the one before.
    const Stopwatch counted(loadedThisFrame);
    preloaded.back().bitmap.Poll();
}

std::optional<Bitmap> Atlas::TakePreloaded(const Sprite& sprite) {
    const auto found = std::find_if(preloaded.begin(), preloaded.end(),
                                    [&](const Preloaded& each) { return each.sprite == sprite.index; });
    if (found == preloaded.end()) return Bitmap::Decode(sprite.file);
    std::optional<Bitmap> bitmap = found->bitmap.Get();
    preloaded.erase(found);
    return bitmap;
}

void Atlas::LoadLoose(const Sprite& sprite, int level) {
    Entry& entry = entries[sprite.index];
    // The next coarser level comes from the same decoding, for a camera that zooms out, as the shop's view
    // does into the fight's: decoding the picture again for it would hold that frame.
    const int last = std::min(level + 1, entry.firstPacked - 1);
    // Alone in its texture, the picture needs no gutter: the edges clamp.
    const Mipmaps mipmaps = LevelsOf(TakePreloaded(sprite), &sprite, level, last, false);
    if (mipmaps.levels.empty()) {
        Log::Error("The picture {} is damaged.", sprite.Path());
        entry.isDamaged = true;
        return;
    }
    entry.isOpaque = mipmaps.isOpaque;
    for (int each = level; each <= last; ++each) {
        if (entry.levels[each].texture) continue;
        const Vec2i size = mipmaps.levels[static_cast<std::size_t>(each - level)].size;
        const auto& texture =
            loose.emplace_back(Loose{sprite.index, each, frame, std::make_unique<Texture>(size)}).texture;
        entry.levels[each] = UploadLevel(*texture, {0, 0}, sprite, mipmaps, each, 0);
        entry.inked[each] = InkedArea(sprite, mipmaps, each);
    }
}

void Atlas::EndFrame() {
    ++frame;
    const auto now = std::chrono::steady_clock::now();
    const auto leftOfFrame = Time::FrameStart() + kFrameWorkBeforeLoading - now;
    loader->Continue(std::max(std::min(kLoadingPerFrame - loadedThisFrame, leftOfFrame),
                              std::chrono::steady_clock::duration::zero()));
    loadedThisFrame = {};
    const auto isIdle = [&](const Loose& each) { return frame - each.lastDrawn > kLooseIdleFrames; };
    for (const Loose& each : loose) {
        if (isIdle(each)) entries[each.sprite].levels[each.level] = {};
    }
    std::erase_if(loose, isIdle);
    std::erase_if(preloaded, [&](const Preloaded& each) { return frame - each.since > kPreloadedFrames; });
}

}  // namespace Engine
