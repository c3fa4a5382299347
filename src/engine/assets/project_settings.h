#pragma once

#include <string>
#include <vector>

#include "engine/core/service.h"

namespace Engine {

class AssetFolder;

/// The contents of assets/project.yaml.
class ProjectSettings : public Service<ProjectSettings> {
public:
    explicit ProjectSettings(AssetFolder& folder);

    /// A scene's index is its place here; the first opens at launch.
    std::vector<std::string> scenes;
    /// Physics layers; objects are on the first unless they say otherwise.
    std::vector<std::string> layers{"Default"};
    /// From back to front; renderers are on the first unless they say otherwise.
    std::vector<std::string> sortingLayers{"Default"};
    /// A factor on the whole mix.
    float masterGain = 1;
};

}  // namespace Engine
