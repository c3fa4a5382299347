#pragma once

#include "general/settings_config.h"

namespace Dumbwaiter {

/// Plays a clip the way all menus do.
inline void PlayInterfaceSound(SettingsConfig::Clip SettingsConfig::*clip) {
    constexpr float kVolume = 0.035F;
    SettingsConfig::Play(clip, Engine::Track::Interface, kVolume);
}

}  // namespace Dumbwaiter
