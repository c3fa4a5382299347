#include "engine/audio/openal_device.h"

// The page's side, in web_openal_device.js.
extern "C" void web_openal_device_limit(ALCcontext* context);
extern "C" void web_openal_device_refill(ALuint buffer, ALenum format, const std::int16_t* samples,
                                         ALsizei bytes, ALsizei sampleRate);

// A browser's OpenAL mixes through Web Audio, which has no virtual speakers of its own, and it offers none of
// the extensions that the desktop's mixer does.
namespace Engine::OpenAlDevice {

ALCdevice* OpenLoopback() {
    return nullptr;
}

std::vector<ALCint> LoopbackAttributes(int /*sampleRate*/) {
    return {};
}

std::vector<ALCint> ContextAttributes() {
    return {};
}

void FinishContext(ALCcontext* context) {
    // The mixer takes no limiter among its attributes, so the page puts one in.
    web_openal_device_limit(context);
}

void SetUpSource(ALuint /*source*/) {}

void RefillBuffer(ALuint buffer, ALenum format, const std::int16_t* samples, ALsizei bytes,
                  ALsizei sampleRate) {
    // The browser's OpenAL makes a new Web Audio buffer for every call, and leaves the last to its garbage
    // collector: a stream's refills would pile up there at a third of a megabyte a second.
    web_openal_device_refill(buffer, format, samples, bytes, sampleRate);
}

void Render(ALCdevice* /*device*/, float* /*samples*/, int /*frames*/) {}

}  // namespace Engine::OpenAlDevice
