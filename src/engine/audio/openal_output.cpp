#include "engine/audio/openal_output.h"

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/openal_device.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

constexpr int kMaxCopiesOfClip = 4;
constexpr float kMinSecondsBetweenCopies = 0.04F;

/// Discards what is written to stderr while it lives.
class QuietStderr {
public:
    QuietStderr() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;
    ~QuietStderr() {
        dup2(original, STDERR_FILENO);
        close(original);
    }

private:
    int original = dup(STDERR_FILENO);
};

bool HasStopped(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

float SecondsPlayed(ALuint source) {
    float seconds = 0;
    alGetSourcef(source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

}  // namespace

struct OpenAlOutput::Device {
    ~Device() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(native);
    }

    ALCdevice* native = nullptr;
    ALCcontext* context = nullptr;
};

std::unique_ptr<OpenAlOutput> OpenAlOutput::Open() {
    // On a machine without sound the drivers print a screenful, where our one warning says it all.
    const QuietStderr quiet;
    return Create(alcOpenDevice(nullptr), {});
}

std::unique_ptr<OpenAlOutput> OpenAlOutput::OpenLoopback(int sampleRate) {
    return Create(OpenAlDevice::OpenLoopback(), OpenAlDevice::LoopbackAttributes(sampleRate));
}

std::unique_ptr<OpenAlOutput> OpenAlOutput::Create(ALCdevice* opened, std::vector<ALCint> attributes) {
    if (!opened) return nullptr;
    auto device = std::make_unique<Device>();
    device->native = opened;
    const std::vector<ALCint> common = OpenAlDevice::ContextAttributes();
    attributes.insert(attributes.end(), common.begin(), common.end());
    attributes.push_back(0);
    device->context = alcCreateContext(opened, attributes.data());
    if (!device->context || !alcMakeContextCurrent(device->context)) return nullptr;
    OpenAlDevice::FinishContext(device->context);
    return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(std::move(device)));
}

OpenAlOutput::OpenAlOutput(std::unique_ptr<Device> opened) : device(std::move(opened)) {
    for (Voice& voice : voices) {
        alGenSources(1, &voice.source);
        OpenAlDevice::SetUpSource(voice.source);
    }
}

OpenAlOutput::~OpenAlOutput() {
    for (Voice& voice : voices) {
        Release(voice);
        alDeleteSources(1, &voice.source);
    }
}

void OpenAlOutput::SetMasterGain(float gain) {
    alListenerf(AL_GAIN, gain);
}

void OpenAlOutput::Prepare(const SoundClip& clip) {
    if (!ClipStream::Suits(clip)) buffers.Request(clip);
}

void OpenAlOutput::PrepareNow(const SoundClip& clip) {
    if (!ClipStream::Suits(clip)) buffers.Find(clip);
}

void OpenAlOutput::Update() {
    for (Voice& voice : voices) {
        if (voice.stream) voice.stream->Update(!voice.isPaused);
        if (voice.clip && HasEnded(voice)) Release(voice);
    }
    buffers.Update();
}

void OpenAlOutput::Play(Playback playback, const SoundClip& clip, const PlayOptions& options, bool muted) {
    Voice next{.playback = playback, .clip = &clip, .options = options};
    if (next.IsOneShot() && (muted || HasJustBegun(clip, options.volume))) return;
    Voice* voice = ChooseVoice(clip);
    if (!voice) return;

    Release(*voice);
    next.source = voice->source;
    *voice = std::move(next);
    SetMuted(playback, muted);
    Start(*voice);
}

void OpenAlOutput::SetMuted(Playback playback, bool muted) {
    if (const Voice* voice = Find(playback))
        alSourcef(voice->source, AL_GAIN, muted ? 0 : voice->options.volume);
}

void OpenAlOutput::SetPaused(Playback playback, bool paused) {
    Voice* voice = Find(playback);
    if (!voice || voice->isPaused == paused) return;
    voice->isPaused = paused;
    if (HasEnded(*voice)) return;
    if (paused) {
        alSourcePause(voice->source);
    } else {
        alSourcePlay(voice->source);
    }
}

void OpenAlOutput::Stop(Playback playback) {
    if (Voice* voice = Find(playback)) Release(*voice);
}

std::vector<float> OpenAlOutput::Render(int frames) {
    // Shorter than what a stream holds, so that it never runs dry between two pieces.
    constexpr int kFramesPerPiece = 4096;
    buffers.FinishAll();
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    for (int done = 0; done < frames; done += kFramesPerPiece) {
        Update();
        OpenAlDevice::Render(device->native, samples.data() + 2 * done,
                             std::min(kFramesPerPiece, frames - done));
    }
    return samples;
}

OpenAlOutput::Voice* OpenAlOutput::Find(Playback playback) {
    const auto found = std::find_if(voices.begin(), voices.end(),
                                    [&](const Voice& voice) { return voice.playback == playback; });
    return found == voices.end() ? nullptr : &*found;
}

bool OpenAlOutput::HasJustBegun(const SoundClip& clip, float volume) const {
    return std::any_of(voices.begin(), voices.end(), [&](const Voice& voice) {
        return voice.clip == &clip && voice.IsOneShot() && voice.options.volume >= volume &&
               SecondsPlayed(voice.source) < kMinSecondsBetweenCopies && !HasEnded(voice);
    });
}

/// The clip's oldest copy when it has too many, else a free voice, else the oldest one-shot.
OpenAlOutput::Voice* OpenAlOutput::ChooseVoice(const SoundClip& clip) {
    Voice* free = nullptr;
    Voice* oldest = nullptr;
    Voice* oldestCopy = nullptr;
    int copies = 0;
    for (Voice& voice : voices) {
        if (!voice.clip) free = &voice;
        if (!voice.clip || !voice.IsOneShot()) continue;
        if (!oldest || voice.playback < oldest->playback) oldest = &voice;
        if (voice.clip != &clip) continue;
        ++copies;
        if (!oldestCopy || voice.playback < oldestCopy->playback) oldestCopy = &voice;
    }
    if (copies >= kMaxCopiesOfClip) return oldestCopy;
    return free ? free : oldest;
}

void OpenAlOutput::Start(Voice& voice) {
    const bool isLong = ClipStream::Suits(*voice.clip);
    // A stream loops by going back to the start of the file as it decodes.
    alSourcei(voice.source, AL_LOOPING, voice.options.loop && !isLong ? AL_TRUE : AL_FALSE);
    ALuint buffer = AL_NONE;
    if (isLong) {
        voice.stream = ClipStream::Open(*voice.clip, voice.source, voice.options.loop);
    } else {
        buffer = buffers.Find(*voice.clip);
        if (buffer != AL_NONE) alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
    }
    if (!voice.stream && buffer == AL_NONE) {
        Log::Error("Cannot decode the sound \"{}\"", voice.clip->Path());
        Release(voice);
        return;
    }
    // A stream starts playing in its first update, once it has something to play.
    if (!voice.stream) alSourcePlay(voice.source);
}

bool OpenAlOutput::HasEnded(const Voice& voice) const {
    return voice.stream ? voice.stream->HasEnded() : HasStopped(voice.source);
}

void OpenAlOutput::Release(Voice& voice) {
    voice.stream.reset();
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, AL_NONE);
    voice = {.source = voice.source};
}

}  // namespace Engine
