#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/service.h"

namespace Engine {

/// Owns every asset.
class AssetLibrary : public Service<AssetLibrary> {
public:
    template <class T>
    T& Add(std::string path, std::unique_ptr<T> asset) {
        return static_cast<T&>(Add(T::kFolder, std::move(path), std::move(asset)));
    }

    /// Null when there is no such asset or it is of another type.
    template <class T>
    T* Find(std::string_view path) const {
        return dynamic_cast<T*>(Find(T::kFolder, path));
    }

    /// In the order of their paths.
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> found;
        for (const auto& [key, asset] : assets) {
            if (auto* match = dynamic_cast<T*>(asset.get())) found.push_back(match);
        }
        return found;
    }

    Asset* Find(std::string_view folder, std::string_view path) const;
    /// Of the assets in that folder that `isKind` accepts, in order.
    std::vector<std::string_view> Paths(std::string_view folder, bool (*isKind)(const Asset&)) const;

private:
    Asset& Add(std::string_view folder, std::string path, std::unique_ptr<Asset> asset);

    std::map<std::string, std::unique_ptr<Asset>> assets;
};

}  // namespace Engine
