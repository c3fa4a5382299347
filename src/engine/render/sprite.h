#pragma once

#include "engine/assets/asset.h"
#include "engine/core/math.h"

namespace Engine {

/// A picture of assets/art/, named by its path without the extension.
class Sprite final : public Asset {
public:
    static constexpr std::string_view kFolder = "art";

    /// The picture in world units, relative to its pivot.
    Rect bounds;
    /// Nine-slice margins in world units: left, top, right, bottom.
    Vec4 border{};
};

}  // namespace Engine
