#pragma once

#include <bitset>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/lifetime.h"
#include "engine/core/service.h"

namespace Engine {

/// Plays sounds on real time.
class SoundManager : public Service<SoundManager> {
public:
    /// Loads the clips; needs the asset library, project settings, save store and scene. Without an output it
    /// warns, and behaves the same in silence.
    SoundManager(std::unique_ptr<AudioOutput> output, AssetFolder& folder);

    /// A null clip plays nothing. One whose file is not in yet holds the game (`LateFiles`), and plays once
    /// it is.
    void Play(const SoundClip* clip, const PlayOptions& options);
    /// Gets the clip ready now, for one that a coming frame plays, which would otherwise decode it first if
    /// it is not ready yet. A null clip, or one whose file is not in yet, waits as it would.
    void PrepareNow(const SoundClip* clip);
    /// These act on every sound with that id.
    void Pause(int id);
    void Resume(int id);
    void Stop(int id);
    /// Started, and neither paused nor over.
    bool IsPlaying(int id) const;

    /// Muting `Track::Master` silences the other tracks without changing their states.
    bool IsMuted(Track track) const;
    void SetMuted(Track track, bool muted);
    /// Stores the mute states for the next launch, apart from the game's keys.
    void SaveSettings();

    /// Called by `App` once a frame.
    void Update();

private:
    struct Sound {
        Playback playback;
        PlayOptions options;
        /// On the clock of `Time::Unscaled`; a pause puts the end off.
        double endsAt = 0;
        std::optional<double> pausedAt;

        bool HasId(int id) const { return id != 0 && options.id == id; }
        bool IsOver() const;
    };

    bool IsSilenced(Track track) const { return IsMuted(track) || IsMuted(Track::Master); }
    template <class Predicate>
    void StopWhere(Predicate matches);

    /// Once every file is in.
    void OnAllIn(AssetFolder& folder);

    std::unique_ptr<AudioOutput> output;
    std::vector<Sound> sounds;
    /// Asked for before their files were in.
    std::vector<std::pair<const SoundClip*, PlayOptions>> held;
    std::uint64_t playCount = 0;
    std::bitset<4> mutedTracks;
    Lifetime listening;
};

}  // namespace Engine
