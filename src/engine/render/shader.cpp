#include "engine/render/shader.h"

#include <algorithm>

#include "engine/assets/asset_folder.h"
#include "engine/assets/asset_library.h"
#include "engine/core/algorithm.h"

namespace Engine {

const Shader* Shader::Find(std::string_view name) {
    return AssetLibrary::Get().Find<Shader>(name);
}

void LoadShaders(AssetFolder& folder) {
    for (const AssetFile& file : folder.List(Shader::kFolder, ".frag")) {
        Shader& shader = AssetLibrary::Get().Add(file.name, std::make_unique<Shader>());
        const std::vector<std::uint8_t> bytes = file.ReadBytes();
        shader.source.assign(bytes.begin(), bytes.end());
        if (bytes.empty()) folder.problems.Add(file.displayName, 1, "file", "empty or unreadable");
    }
    // The painter draws with these, so no data file names them.
    for (const std::string_view name : {"sprite", "sprite_effects"}) {
        if (Shader::Find(name)) continue;
        folder.problems.Add("assets/shaders/" + std::string(name) + ".frag", 1, "file", "missing");
    }
}

ShaderProperty ShaderPropertyNamed(std::string_view name) {
    static std::vector<std::string> names;
    auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) found = names.emplace(found, name);
    return static_cast<ShaderProperty>(found - names.begin());
}

float ShaderFloats::Get(ShaderProperty property) const {
    const auto found = FindBy(values, property, &std::pair<ShaderProperty, float>::first);
    return found == values.end() ? 0 : found->second;
}

void ShaderFloats::Set(ShaderProperty property, float value) {
    std::erase_if(values, [&](const auto& entry) { return entry.first == property; });
    if (value != 0) values.emplace_back(property, value);
}

}  // namespace Engine
