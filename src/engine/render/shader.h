#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/asset.h"

namespace Engine {

class AssetFolder;

/// A GLSL ES fragment shader of assets/shaders/, named by its path without ".frag". It has one pass;
/// assets/shaders/sprite.frag shows what it is given.
class Shader final : public Asset {
public:
    static constexpr std::string_view kFolder = "shaders";

    /// Null when there is none of that name.
    static const Shader* Find(std::string_view name);

    std::string source;
};

/// Adds every shader to the `AssetLibrary`. They are compiled when drawing starts.
void LoadShaders(AssetFolder& folder);

/// Names a float parameter of a shader.
enum class ShaderProperty : int {};
ShaderProperty ShaderPropertyNamed(std::string_view name);

/// Values for a shader's float parameters; each is 0 until set.
class ShaderFloats {
public:
    float Get(ShaderProperty property) const;
    void Set(ShaderProperty property, float value);
    bool AreAllZero() const { return values.empty(); }

private:
    std::vector<std::pair<ShaderProperty, float>> values;
};

}  // namespace Engine
