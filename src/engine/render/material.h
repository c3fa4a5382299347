#pragma once

#include <string_view>

#include "engine/assets/asset.h"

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

/// Names a float parameter of a shader.
enum class ShaderProperty : int {};
ShaderProperty ShaderPropertyNamed(std::string_view name);

}  // namespace Engine
