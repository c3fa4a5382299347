#include "engine/audio/clip_buffers.h"

#include <algorithm>
#include <chrono>

#include "engine/audio/sound_clip.h"

namespace Engine {
namespace {

/// A piece takes about a millisecond to decode.
constexpr std::size_t kFramesPerPiece = 16384;
constexpr std::chrono::milliseconds kDecodingPerFrame{2};

}  // namespace

ClipBuffers::~ClipBuffers() {
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
}

std::deque<ClipBuffers::Decoding>::iterator ClipBuffers::Queued(const SoundClip& clip) {
    return std::find_if(queue.begin(), queue.end(), [&](const Decoding& each) { return each.clip == &clip; });
}

void ClipBuffers::Request(const SoundClip& clip) {
    if (buffers.contains(&clip) || Queued(clip) != queue.end()) return;
    const auto isLonger = [&](const Decoding& queued) { return queued.clip->Seconds() > clip.Seconds(); };
    queue.insert(std::find_if(queue.begin(), queue.end(), isLonger), Decoding{&clip});
}

ALuint ClipBuffers::Find(const SoundClip& clip) {
    if (const auto found = buffers.find(&clip); found != buffers.end()) return found->second;
    Decoding now{&clip};
    if (const auto queued = Queued(clip); queued != queue.end()) {
        now = std::move(*queued);
        queue.erase(queued);
    }
    while (!Advance(now)) {
    }
    Store(now);
    return buffers[&clip];
}

void ClipBuffers::Update() {
    const auto until = std::chrono::steady_clock::now() + kDecodingPerFrame;
    while (!queue.empty() && std::chrono::steady_clock::now() < until) {
        if (!Advance(queue.front())) continue;
        Store(queue.front());
        queue.pop_front();
    }
}

void ClipBuffers::FinishAll() {
    while (!queue.empty()) Find(*queue.front().clip);
}

bool ClipBuffers::Advance(Decoding& decoding) {
    if (!decoding.decoder) {
        decoding.decoder = Ogg::Decoder::Open(decoding.clip->OggVorbis());
        if (!decoding.decoder) return true;
        decoding.samples.resize(decoding.decoder->FrameCount() * decoding.decoder->Channels());
    }
    const auto channels = static_cast<std::size_t>(decoding.decoder->Channels());
    const std::span rest = std::span(decoding.samples).subspan(decoding.framesRead * channels);
    const std::size_t read =
        decoding.decoder->Read(rest.first(std::min(rest.size(), kFramesPerPiece * channels)));
    decoding.framesRead += read;
    if (read > 0 && decoding.framesRead * channels < decoding.samples.size()) return false;
    decoding.samples.resize(decoding.framesRead * channels);
    return true;
}

void ClipBuffers::Store(Decoding& decoding) {
    ALuint& buffer = buffers[decoding.clip];
    if (!decoding.decoder || decoding.samples.empty()) return;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, decoding.decoder->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 decoding.samples.data(), static_cast<ALsizei>(std::span(decoding.samples).size_bytes()),
                 decoding.decoder->SampleRate());
}

}  // namespace Engine
