/*
 * Holds the scene names as constants and compares a name with the current scene's.
 */
#pragma once

#include <string_view>

#include "engine/scene/scene.h"

namespace Dumbwaiter {

inline constexpr std::string_view kHomeScene = "Home";
inline constexpr std::string_view kGameScene = "Game";

inline bool IsActiveScene(std::string_view name) {
    return Engine::Scene::Get().Name() == name;
}

}  // namespace Dumbwaiter
