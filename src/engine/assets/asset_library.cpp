#include "engine/assets/asset_library.h"

namespace Engine {
namespace {

std::string KeyOf(std::string_view folder, std::string_view path) {
    return std::string(folder).append("/").append(path);
}

}  // namespace

Asset* AssetLibrary::Find(std::string_view folder, std::string_view path) const {
    const auto found = assets.find(KeyOf(folder, path));
    return found == assets.end() ? nullptr : found->second.get();
}

std::vector<std::string_view> AssetLibrary::Paths(std::string_view folder,
                                                  bool (*isKind)(const Asset&)) const {
    std::vector<std::string_view> paths;
    const std::string prefix = KeyOf(folder, "");
    for (auto entry = assets.lower_bound(prefix); entry != assets.end() && entry->first.starts_with(prefix);
         ++entry) {
        if (isKind(*entry->second)) paths.emplace_back(entry->second->Path());
    }
    return paths;
}

Asset& AssetLibrary::Add(std::string_view folder, std::string path, std::unique_ptr<Asset> asset) {
    const auto [entry, isNew] = assets.emplace(KeyOf(folder, path), std::move(asset));
    if (!isNew) throw std::logic_error("two assets: " + entry->first);
    entry->second->path = std::move(path);
    return *entry->second;
}

}  // namespace Engine
