#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <AL/al.h>

namespace Engine {

class SoundClip;

/// Decodes clips into OpenAL buffers on a thread of its own, short ones first. A whole clip in one buffer
/// loops without a gap however late a frame is. The context must outlive it.
class ClipBuffers {
public:
    ClipBuffers();
    ~ClipBuffers();

    void Request(const SoundClip& clip);
    /// Nothing while the clip is not ready, which moves it to the head of the queue. `AL_NONE` when it
    /// could not be decoded.
    std::optional<ALuint> Find(const SoundClip& clip);
    void WaitForAll();

private:
    void Work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any changed;
    /// The next is last.
    std::vector<const SoundClip*> queue;
    std::size_t requestCount = 0;
    std::map<const SoundClip*, ALuint> buffers;
    std::jthread worker;
};

}  // namespace Engine
