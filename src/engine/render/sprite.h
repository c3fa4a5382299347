#pragma once

#include <filesystem>

#include "engine/assets/asset.h"
#include "engine/core/math.h"

namespace Engine {

class AssetFolder;

/// The screen that the art is drawn for, in pixels: there a picture at its own size shows each of its pixels.
inline constexpr Vec2 kArtScreenSize{1080, 1920};

/// A picture of assets/art/, named by its path without the extension.
class Sprite final : public Asset {
public:
    static constexpr std::string_view kFolder = "art";

    /// The picture in world units, relative to its pivot.
    Rect bounds;
    /// Nine-slice margins in world units: left, top, right, bottom.
    Vec4 border{};

    std::filesystem::path file;
    Vec2i pixelSize{};
    /// Has a texture of its own while it is in use, instead of a place in the atlas.
    bool standalone = false;
    /// Drawn larger than its own size, as an effect that grows may be: every level of it stays in the atlas,
    /// so that its finest does not need a texture, and a draw call, of its own.
    bool enlarged = false;
    /// Its place among the loaded sprites.
    std::size_t index = 0;
};

/// Adds every picture to the `AssetLibrary`, with the settings of its folder's sprites.yaml. Decodes none,
/// and checks the whole files on other threads, until `AssetFolder::EndParsingAhead`.
void LoadSprites(AssetFolder& folder);

}  // namespace Engine
