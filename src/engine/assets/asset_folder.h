#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data_node.h"
#include "engine/assets/problems.h"

namespace Engine {

struct AssetFile {
    /// Empty when the file cannot be read.
    std::vector<std::uint8_t> ReadBytes() const;

    /// Below its folder and without the extension: "enemies/fruit_fly".
    std::string name;
    /// As reports show it: "assets/data/enemies/fruit_fly.yaml".
    std::string displayName;
    std::filesystem::path path;
};

/// The built assets on disk, as the loaders see them during a launch.
class AssetFolder {
public:
    explicit AssetFolder(std::filesystem::path root) : root(std::move(root)) {}

    /// Every file with that extension (".png") at any depth below `folder`, sorted by name.
    std::vector<AssetFile> List(std::string_view folder, std::string_view extension) const;
    /// One file by its path from the root, whether or not it exists.
    AssetFile File(std::string_view fileName) const;

    std::optional<DataNode> Parse(const AssetFile& file);

    Problems problems;

private:
    std::filesystem::path root;
};

}  // namespace Engine
