#pragma once

#include <cstdint>

#include "engine/audio/play_options.h"

namespace Engine {

class SoundClip;

/// Names one playing of a clip.
enum class Playback : std::uint64_t { None = 0 };

/// Where the `SoundManager`'s sounds go. Clips must outlive it. It may drop or cut short a sound that does
/// not loop, and it ignores commands for a playback that is over.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// A factor on the whole mix.
    virtual void SetMasterGain(float gain) = 0;
    /// Gets a clip ready in the background. Only such clips can be played.
    virtual void Prepare(const SoundClip& clip) = 0;
    /// Gets a prepared clip ready at once, so that the frame that plays it does not wait for it.
    virtual void PrepareNow(const SoundClip& clip) = 0;
    /// Called once a frame.
    virtual void Update() = 0;

    virtual void Play(Playback playback, const SoundClip& clip, const PlayOptions& options, bool muted) = 0;
    /// A muted sound runs on unheard.
    virtual void SetMuted(Playback playback, bool muted) = 0;
    virtual void SetPaused(Playback playback, bool paused) = 0;
    virtual void Stop(Playback playback) = 0;
};

}  // namespace Engine
