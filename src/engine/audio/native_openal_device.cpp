#include "engine/audio/openal_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <AL/efx.h>

namespace Engine::OpenAlDevice {

ALCdevice* OpenLoopback() {
    return alcLoopbackOpenDeviceSOFT(nullptr);
}

std::vector<ALCint> LoopbackAttributes(int sampleRate) {
    return {ALC_FREQUENCY,   sampleRate,           ALC_FORMAT_CHANNELS_SOFT,
            ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT};
}

std::vector<ALCint> ContextAttributes() {
    // No effects are used, and each send would cost every one of the mixer's voices room of its own.
    return {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0};
}

void FinishContext(ALCcontext* /*context*/) {
    // The limiter was asked for with the context.
}

void SetUpSource(ALuint source) {
    // Stereo goes straight to the speakers, not through a pair of virtual ones.
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

void RefillBuffer(ALuint buffer, ALenum format, const std::int16_t* samples, ALsizei bytes,
                  ALsizei sampleRate) {
    alBufferData(buffer, format, samples, bytes, sampleRate);
}

void Render(ALCdevice* device, float* samples, int frames) {
    alcRenderSamplesSOFT(device, samples, frames);
}

}  // namespace Engine::OpenAlDevice
