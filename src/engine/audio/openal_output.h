#pragma once

#include <array>
#include <memory>

#include <AL/alc.h>

#include "engine/audio/audio_output.h"
#include "engine/audio/clip_buffers.h"
#include "engine/audio/clip_stream.h"

namespace Engine {

/// Mixes a fixed number of voices through the platform's OpenAL, with a limiter on the sum. Only one exists
/// at a time.
///
/// A clip fired in a burst neither piles up nor crowds the others out: starts that are too close to tell
/// apart count as one, and only a few copies ring at once. A loop is never cut short.
class OpenAlOutput final : public AudioOutput {
public:
    /// The machine's default device; null when there is none.
    static std::unique_ptr<OpenAlOutput> Open();
    /// A device that plays nothing, and whose mix is read with `Render`.
    static std::unique_ptr<OpenAlOutput> OpenLoopback(int sampleRate);
    ~OpenAlOutput() override;

    void SetMasterGain(float gain) override;
    void Prepare(const SoundClip& clip) override;
    void PrepareNow(const SoundClip& clip) override;
    void Update() override;
    void Play(Playback playback, const SoundClip& clip, const PlayOptions& options, bool muted) override;
    void SetMuted(Playback playback, bool muted) override;
    void SetPaused(Playback playback, bool paused) override;
    void Stop(Playback playback) override;

    /// For a loopback device: decodes all clips, then mixes the next frames as stereo pairs.
    std::vector<float> Render(int frames);

private:
    /// A device with its current context.
    struct Device;

    struct Voice {
        ALuint source = AL_NONE;
        Playback playback = Playback::None;
        /// Null while the voice is free.
        const SoundClip* clip = nullptr;
        PlayOptions options;
        bool isPaused = false;
        /// For a long clip.
        std::unique_ptr<ClipStream> stream;

        /// Nobody will ask for it again, so it may be dropped.
        bool IsOneShot() const { return !options.loop && options.id == 0; }
    };

    explicit OpenAlOutput(std::unique_ptr<Device> opened);
    /// Takes over `opened`, which may be null.
    static std::unique_ptr<OpenAlOutput> Create(ALCdevice* opened, std::vector<ALCint> attributes);

    Voice* Find(Playback playback);
    bool HasJustBegun(const SoundClip& clip, float volume) const;
    Voice* ChooseVoice(const SoundClip& clip);
    void Start(Voice& voice);
    bool HasEnded(const Voice& voice) const;
    static void Release(Voice& voice);

    std::unique_ptr<Device> device;
    ClipBuffers buffers;
    std::array<Voice, 32> voices;
};

}  // namespace Engine
