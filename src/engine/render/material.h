#pragma once

#include "engine/assets/asset.h"
#include "engine/render/shader.h"

namespace Engine {

class Sprite;

/// How something is blended and shaded. A data asset.
class Material final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// The picture of a trail.
    const Sprite* texture = nullptr;
    bool additive = false;
};

}  // namespace Engine
