#pragma once

#include <cstdint>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

/// What the output asks of the platform's OpenAL beyond its core: a device that mixes on request, the
/// mixer's settings and how a voice plays stereo.
namespace Engine::OpenAlDevice {

/// A device that plays nothing and mixes only when asked, and the attributes that its context needs to mix
/// float stereo at `sampleRate`; null where the platform has no such device.
ALCdevice* OpenLoopback();
std::vector<ALCint> LoopbackAttributes(int sampleRate);

/// What every context asks for besides: a limiter on the sum, and no virtual speakers or effect sends.
std::vector<ALCint> ContextAttributes();
/// Called once the context is current, for what its attributes cannot ask.
void FinishContext(ALCcontext* context);

/// Sets up a voice's source so that stereo goes straight to the speakers.
void SetUpSource(ALuint source);

/// Fills `buffer` with 16-bit samples, mono or stereo, as `alBufferData` does. A stream refills its few
/// buffers again and again, and this lets the platform keep each buffer's memory for the next refill of the
/// same size.
void RefillBuffer(ALuint buffer, ALenum format, const std::int16_t* samples, ALsizei bytes,
                  ALsizei sampleRate);

/// Mixes the next `frames` of a loopback device into `samples`, as stereo pairs.
void Render(ALCdevice* device, float* samples, int frames);

}  // namespace Engine::OpenAlDevice
