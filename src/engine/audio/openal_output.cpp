#include "engine/audio/openal_output.h"

#include <algorithm>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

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

bool HasEnded(ALuint source) {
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
    return Create(alcLoopbackOpenDeviceSOFT(nullptr),
                  {ALC_FREQUENCY, sampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                   ALC_FLOAT_SOFT});
}

std::unique_ptr<OpenAlOutput> OpenAlOutput::Create(ALCdevice* opened, std::vector<ALCint> attributes) {
    if (!opened) return nullptr;
    auto device = std::make_unique<Device>();
    device->native = opened;
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    device->context = alcCreateContext(opened, attributes.data());
    if (!device->context || !alcMakeContextCurrent(device->context)) return nullptr;
    return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(std::move(device)));
}

OpenAlOutput::OpenAlOutput(std::unique_ptr<Device> opened) : device(std::move(opened)) {
    for (Voice& voice : voices) {
        alGenSources(1, &voice.source);
        // Stereo goes straight to the speakers, not through a pair of virtual ones.
        alSourcei(voice.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
}

OpenAlOutput::~OpenAlOutput() {
    for (const Voice& voice : voices) alDeleteSources(1, &voice.source);
}

void OpenAlOutput::SetMasterGain(float gain) {
    alListenerf(AL_GAIN, gain);
}

void OpenAlOutput::Prepare(const SoundClip& clip) {
    buffers.Request(clip);
}

void OpenAlOutput::Update() {
    for (Voice& voice : voices) {
        if (voice.awaitsBuffer) {
            StartWhenReady(voice);
        } else if (voice.clip && HasEnded(voice.source)) {
            Release(voice);
        }
    }
}

void OpenAlOutput::Play(Playback playback, const SoundClip& clip, const PlayOptions& options, bool muted) {
    Voice next{.playback = playback, .clip = &clip, .options = options, .awaitsBuffer = true};
    if (next.IsOneShot() && (muted || HasJustBegun(clip, options.volume))) return;
    Voice* voice = ChooseVoice(clip);
    if (!voice) return;

    Release(*voice);
    next.source = voice->source;
    *voice = next;
    alSourcei(voice->source, AL_LOOPING, options.loop ? AL_TRUE : AL_FALSE);
    SetMuted(playback, muted);
    StartWhenReady(*voice);
}

void OpenAlOutput::SetMuted(Playback playback, bool muted) {
    if (const Voice* voice = Find(playback))
        alSourcef(voice->source, AL_GAIN, muted ? 0 : voice->options.volume);
}

void OpenAlOutput::SetPaused(Playback playback, bool paused) {
    Voice* voice = Find(playback);
    if (!voice || voice->isPaused == paused) return;
    voice->isPaused = paused;
    if (voice->awaitsBuffer || HasEnded(voice->source)) return;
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
    buffers.WaitForAll();
    Update();
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    alcRenderSamplesSOFT(device->native, samples.data(), frames);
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
               (voice.awaitsBuffer ||
                (SecondsPlayed(voice.source) < kMinSecondsBetweenCopies && !HasEnded(voice.source)));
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

void OpenAlOutput::StartWhenReady(Voice& voice) {
    const std::optional<ALuint> buffer = buffers.Find(*voice.clip);
    if (!buffer || voice.isPaused) return;
    if (*buffer == AL_NONE) {
        Log::Error("Cannot decode the sound \"{}\"", voice.clip->Path());
        Release(voice);
        return;
    }
    voice.awaitsBuffer = false;
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(*buffer));
    alSourcePlay(voice.source);
}

void OpenAlOutput::Release(Voice& voice) {
    alSourceStop(voice.source);
    voice = {.source = voice.source};
}

}  // namespace Engine
