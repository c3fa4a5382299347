#pragma once

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include <AL/al.h>

#include "engine/audio/ogg.h"

namespace Engine {

class SoundClip;

/// Decodes short clips whole into OpenAL buffers, a piece each frame and the shortest first, so that the
/// launch does not wait for them. A whole clip in one buffer loops without a gap however late a frame is.
/// The context must outlive it.
class ClipBuffers {
public:
    ClipBuffers() = default;
    ClipBuffers(const ClipBuffers&) = delete;
    ClipBuffers& operator=(const ClipBuffers&) = delete;
    ~ClipBuffers();

    void Request(const SoundClip& clip);
    /// Decodes the clip now if it is not ready yet. `AL_NONE` when it could not be decoded.
    ALuint Find(const SoundClip& clip);
    /// Goes on decoding the requested clips for a moment; called once a frame.
    void Update();
    void FinishAll();

private:
    /// A clip on its way to a buffer.
    struct Decoding {
        const SoundClip* clip = nullptr;
        /// Nothing until the first piece, and when the file cannot be read.
        std::optional<Ogg::Decoder> decoder;
        std::vector<std::int16_t> samples;
        std::size_t framesRead = 0;
    };

    std::deque<Decoding>::iterator Queued(const SoundClip& clip);
    /// Decodes the next piece of `decoding`, and answers whether it is done.
    static bool Advance(Decoding& decoding);
    void Store(Decoding& decoding);

    /// The next is first.
    std::deque<Decoding> queue;
    std::map<const SoundClip*, ALuint> buffers;
};

}  // namespace Engine
