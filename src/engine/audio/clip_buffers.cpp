#include "engine/audio/clip_buffers.h"

#include <algorithm>

#include "engine/audio/ogg.h"
#include "engine/audio/sound_clip.h"

namespace Engine {
namespace {

ALuint MakeBuffer(const SoundClip& clip) {
    const Ogg::Pcm pcm = Ogg::Decode(clip.OggVorbis());
    if (pcm.samples.empty()) return AL_NONE;
    ALuint buffer = AL_NONE;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, pcm.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.samples.data(),
                 static_cast<ALsizei>(std::span(pcm.samples).size_bytes()), pcm.sampleRate);
    return buffer;
}

}  // namespace

ClipBuffers::ClipBuffers() : worker([this](const std::stop_token& stop) { Work(stop); }) {}

ClipBuffers::~ClipBuffers() {
    worker.request_stop();
    worker.join();
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
}

void ClipBuffers::Request(const SoundClip& clip) {
    const std::scoped_lock lock(mutex);
    const auto isShorter = [&](const SoundClip* queued) { return queued->Seconds() < clip.Seconds(); };
    queue.insert(std::find_if(queue.begin(), queue.end(), isShorter), &clip);
    ++requestCount;
    changed.notify_all();
}

std::optional<ALuint> ClipBuffers::Find(const SoundClip& clip) {
    const std::scoped_lock lock(mutex);
    if (const auto found = buffers.find(&clip); found != buffers.end()) return found->second;
    if (std::erase(queue, &clip) > 0) queue.push_back(&clip);
    return std::nullopt;
}

void ClipBuffers::WaitForAll() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return buffers.size() == requestCount; });
}

void ClipBuffers::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stop, [this] { return !queue.empty(); }) && !stop.stop_requested()) {
        const SoundClip* clip = queue.back();
        queue.pop_back();
        lock.unlock();
        const ALuint buffer = MakeBuffer(*clip);
        lock.lock();
        buffers[clip] = buffer;
        changed.notify_all();
    }
}

}  // namespace Engine
