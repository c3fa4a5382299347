#include "engine/render/sprite.h"

#include <optional>

#include "engine/assets/asset_folder.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/codecs.h"
#include "engine/core/in_parallel.h"
#include "engine/render/bitmap.h"

namespace Engine {
namespace {

constexpr std::string_view kSettingsName = "sprites";
constexpr std::string_view kNotAWholePng = "not a whole PNG of at most 2000 pixels a side";

/// One entry of a sprites.yaml, in pixels from the picture's top left.
struct SpriteSettings {
    void Describe(Fields& fields) {
        fields.Optional("pivot", pivot);
        fields.Optional("border", border);
        fields.Optional("pixelsPerUnit", pixelsPerUnit);
        fields.Optional("standalone", standalone);
        fields.Optional("enlarged", enlarged);
    }

    bool BorderFits(Vec2 size) const {
        return glm::all(glm::greaterThanEqual(border, Vec4(0))) && border.x + border.z <= size.x &&
               border.y + border.w <= size.y;
    }

    void ApplyTo(Sprite& sprite) const {
        const Vec2 size = sprite.pixelSize;
        const Vec2 anchor = pivot.value_or(size * 0.5F);
        sprite.bounds = {Vec2(-anchor.x, anchor.y - size.y) / pixelsPerUnit, size / pixelsPerUnit};
        sprite.border = border / pixelsPerUnit;
        sprite.standalone = standalone;
        sprite.enlarged = enlarged;
    }

    std::optional<Vec2> pivot;
    Vec4 border{};
    float pixelsPerUnit = 100;
    bool standalone = false;
    bool enlarged = false;
};

void ReadEntry(const DataNode& entry, Sprite& sprite, Problems& problems) {
    ReadContext context{problems};
    const Reader reader(context, entry, entry.key);
    SpriteSettings settings;
    Codec<SpriteSettings>::Read(reader, settings);
    if (!(settings.pixelsPerUnit > 0)) {
        problems.Add(entry, "pixelsPerUnit", "must be above 0");
    } else if (!settings.BorderFits(sprite.pixelSize)) {
        problems.Add(entry, "border", "must lie within the picture");
    } else {
        settings.ApplyTo(sprite);
    }
}

void ReadSettingsFile(AssetFolder& folder, const AssetFile& file) {
    const std::string prefix = file.name.substr(0, file.name.rfind('/') + 1);
    if (file.name.substr(prefix.size()) != kSettingsName) {
        folder.problems.Add(file.displayName, 1, "file", "sprite settings belong in sprites.yaml");
        return;
    }
    const auto root = folder.Parse(file);
    if (!root || root->kind == DataNode::Kind::Null) return;
    if (root->kind != DataNode::Kind::Map) {
        folder.problems.Add(*root, kSettingsName, "expected a map");
        return;
    }
    for (const DataNode& entry : root->items) {
        if (auto* sprite = AssetLibrary::Get().Find<Sprite>(prefix + entry.key)) {
            ReadEntry(entry, *sprite, folder.problems);
        } else {
            folder.problems.Add(entry, entry.key, "no picture named \"" + prefix + entry.key + '"');
        }
    }
}

}  // namespace

void LoadSprites(AssetFolder& folder) {
    const std::vector<AssetFile> files = folder.List(Sprite::kFolder, ".png");
    std::vector<std::optional<Vec2i>> sizes(files.size());
    InParallel(files.size(), [&](std::size_t i) { sizes[i] = ReadPngSize(files[i].path); });
    std::vector<AssetFile> toCheck;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const AssetFile& file = files[i];
        if (sizes[i]) {
            toCheck.push_back(file);
        } else {
            folder.problems.Add(file.displayName, 1, "file", kNotAWholePng);
        }
        Sprite& sprite = AssetLibrary::Get().Add(file.name, std::make_unique<Sprite>());
        sprite.file = file.path;
        sprite.pixelSize = sizes[i].value_or(Vec2i(1));
        sprite.index = i;
        SpriteSettings{}.ApplyTo(sprite);
    }
    // Reading every picture whole takes a while, and only the launch's list of problems waits for it.
    folder.CheckAhead(
        std::move(toCheck), [](const AssetFile& file) { return IsWholePng(file.path); }, "file",
        std::string(kNotAWholePng));
    for (const AssetFile& file : folder.List(Sprite::kFolder, ".yaml")) ReadSettingsFile(folder, file);
}

}  // namespace Engine
