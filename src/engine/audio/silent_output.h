#pragma once

#include "engine/audio/audio_output.h"

namespace Engine {

/// Decodes and plays nothing.
class SilentOutput : public AudioOutput {
public:
    void SetMasterGain(float) override {}
    void Prepare(const SoundClip&) override {}
    void PrepareNow(const SoundClip&) override {}
    void Update() override {}
    void Play(Playback, const SoundClip&, const PlayOptions&, bool) override {}
    void SetMuted(Playback, bool) override {}
    void SetPaused(Playback, bool) override {}
    void Stop(Playback) override {}
};

}  // namespace Engine
