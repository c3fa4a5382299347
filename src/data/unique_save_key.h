#pragma once

#include <algorithm>

#include "engine/assets/asset_library.h"

namespace Dumbwaiter {

/// Whether no other asset of its type has the same `SaveKey`.
template <class T>
bool HasUniqueSaveKey(const T& asset) {
    const auto all = Engine::AssetLibrary::Get().All<T>();
    return std::none_of(all.begin(), all.end(),
                        [&](const T* other) { return other != &asset && other->SaveKey == asset.SaveKey; });
}

}  // namespace Dumbwaiter
