#pragma once

#include "engine/assets/asset.h"
#include "engine/core/service.h"

namespace Engine {

/// A sound of assets/sound/, named by its path without the extension.
class SoundClip final : public Asset {
public:
    static constexpr std::string_view kFolder = "sound";
};

enum class Track { Effects, Music, Interface, Master };

struct PlayOptions {
    Track track = Track::Effects;
    float volume = 1;
    bool loop = false;
    /// For pausing, resuming and stopping it later; 0 is none.
    int id = 0;
    /// Otherwise it stops when the scene changes.
    bool persistent = false;
};

/// Plays sounds on real time.
class SoundManager : public Service<SoundManager> {
public:
    /// A null clip plays nothing.
    void Play(const SoundClip* clip, const PlayOptions& options);
    void Pause(int id);
    void Resume(int id);
    void Stop(int id);
    /// Started, and neither paused nor over.
    bool IsPlaying(int id) const;

    bool IsMuted(Track track) const;
    void SetMuted(Track track, bool muted);
    /// Stores the mute states for the next launch, apart from the game's keys.
    void SaveSettings();
};

}  // namespace Engine
