#include "engine/audio/clip_stream.h"

#include <optional>

#include "engine/audio/openal_device.h"
#include "engine/audio/sound_clip.h"

namespace Engine {
namespace {

/// Shorter clips are decoded whole: their buffers together stay below a megabyte.
constexpr double kShortestStreamedSeconds = 10;
/// Six of them hold a second and a half: a frame that late is far beyond anything else in the game.
constexpr double kSecondsPerBuffer = 0.25;
/// At the start and in each frame, so that a frame does not spend long decoding.
constexpr int kBuffersPerUpdate = 2;

bool IsPlaying(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING || state == AL_PAUSED;
}

}  // namespace

bool ClipStream::Suits(const SoundClip& clip) {
    return clip.Seconds() >= kShortestStreamedSeconds;
}

std::unique_ptr<ClipStream> ClipStream::Open(const SoundClip& clip, ALuint source, bool loop) {
    std::optional<Ogg::Decoder> decoder = Ogg::Decoder::Open(clip.OggVorbis());
    if (!decoder || decoder->FrameCount() == 0) return nullptr;
    return std::make_unique<ClipStream>(std::move(*decoder), source, loop);
}

ClipStream::ClipStream(Ogg::Decoder opened, ALuint source, bool loop)
    : decoder(std::move(opened)), source(source), loop(loop) {
    alGenBuffers(kBufferCount, buffers.data());
    spare.assign(buffers.rbegin(), buffers.rend());
}

ClipStream::~ClipStream() {
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, AL_NONE);
    alDeleteBuffers(kBufferCount, buffers.data());
}

void ClipStream::Update(bool shouldPlay) {
    ALint played = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
        ALuint buffer = AL_NONE;
        alSourceUnqueueBuffers(source, 1, &buffer);
        spare.push_back(buffer);
    }
    Refill();
    ALint queued = 0;
    alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
    if (shouldPlay && queued > 0 && !IsPlaying(source)) alSourcePlay(source);
}

void ClipStream::Refill() {
    for (int i = 0; i < kBuffersPerUpdate && !spare.empty() && !isDecoded; ++i) {
        if (Queue(spare.back())) spare.pop_back();
    }
}

bool ClipStream::HasEnded() const {
    return isDecoded && !IsPlaying(source);
}

bool ClipStream::Queue(ALuint buffer) {
    const auto channels = static_cast<std::size_t>(decoder.Channels());
    samples.resize(static_cast<std::size_t>(kSecondsPerBuffer * decoder.SampleRate()) * channels);
    std::size_t frames = decoder.Read(samples);
    while (loop && frames * channels < samples.size()) {
        decoder.Rewind();
        const std::size_t more = decoder.Read(std::span(samples).subspan(frames * channels));
        if (more == 0) break;
        frames += more;
    }
    if (frames == 0) {
        isDecoded = true;
        return false;
    }
    isDecoded = frames * channels < samples.size();
    OpenAlDevice::RefillBuffer(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                               static_cast<ALsizei>(frames * channels * sizeof(std::int16_t)),
                               decoder.SampleRate());
    alSourceQueueBuffers(source, 1, &buffer);
    return true;
}

}  // namespace Engine
