#pragma once

#include <array>
#include <memory>
#include <vector>

#include <AL/al.h>

#include "engine/audio/ogg.h"

namespace Engine {

class SoundClip;

/// Feeds a long clip to a source a few buffers ahead, decoding as they are played, so that it never lies
/// decoded whole in memory. A loop wraps within a buffer, without a gap. The source and the context must
/// outlive it; it leaves the source stopped and empty.
class ClipStream {
public:
    /// Whether a clip is long enough to be streamed rather than decoded whole.
    static bool Suits(const SoundClip& clip);

    /// Nothing when the clip cannot be decoded. It decodes nothing until its first `Update`, so that the
    /// frame that starts a long clip, often a scene's first, does not wait for it.
    static std::unique_ptr<ClipStream> Open(const SoundClip& clip, ALuint source, bool loop);
    ClipStream(Ogg::Decoder opened, ALuint source, bool loop);
    ClipStream(const ClipStream&) = delete;
    ClipStream& operator=(const ClipStream&) = delete;
    ~ClipStream();

    /// Refills the buffers that have been played; called once a frame. A source that should be playing
    /// and is not, as at the start or after running dry, starts.
    void Update(bool shouldPlay);
    /// Every frame has been played.
    bool HasEnded() const;

private:
    static constexpr std::size_t kBufferCount = 6;

    /// Queues a few of the spare buffers.
    void Refill();
    /// Decodes into `buffer` and queues it; false once the clip has no more frames.
    bool Queue(ALuint buffer);

    Ogg::Decoder decoder;
    ALuint source = AL_NONE;
    bool loop = false;
    bool isDecoded = false;
    std::array<ALuint, kBufferCount> buffers{};
    /// Those that are not queued.
    std::vector<ALuint> spare;
    std::vector<std::int16_t> samples;
};

}  // namespace Engine
