#pragma once

#include "data/prelude.h"
#include "engine/audio/sound_manager.h"

namespace Dumbwaiter {

/// The game's sounds, and the feedback cues that several screens share.
struct SettingsConfig {
    using Clip = const Engine::SoundClip*;

    void Describe(Fields& fields);

    /// Plays one of the configured clips once: `Play(&SettingsConfig::basicHit, Track::Effects, 0.04F)`.
    static void Play(Clip SettingsConfig::*clip, Engine::Track track, float volume);
    static void ButtonHaptic();
    static void GeneralHaptic();
    static void PurchaseSound(bool success);

    Clip gameTheme = nullptr;
    Clip buttonClick = nullptr;
    Clip popupOpen = nullptr;
    Clip purchaseComplete = nullptr;
    Clip purchaseFail = nullptr;
    Clip elevatorMove = nullptr;
    Clip waveStart = nullptr;
    Clip bossHit = nullptr;
    Clip basicHit = nullptr;
    Clip basicDeath = nullptr;
    Clip heroDeath = nullptr;
    Clip bossTheme = nullptr;
    Clip explosionEffect = nullptr;
    Clip upgradeButton = nullptr;
    Clip placeItem = nullptr;
    Clip winGame = nullptr;
    Clip loseGame = nullptr;
};

}  // namespace Dumbwaiter
