#pragma once

#include <utility>

#include "engine/host/host.h"

namespace Engine {

/// A machine for tests: a stepped clock, injected input, and a record of what was played.
class HeadlessHost : public Host {
public:
    struct RecordedPulse {
        float amplitude = 0;
        float frequency = 0;

        bool operator==(const RecordedPulse&) const = default;
    };

    /// Delivered in the next frame.
    void Inject(const HostEvent& event) { queued.push_back(event); }
    /// Also makes the whole window safe.
    void Resize(Vec2i size) {
        display.size = size;
        display.safeArea = {{0, 0}, size};
    }

    float WaitForFrame(int /*targetFrameRate*/) override { return frameTime; }
    std::vector<HostEvent> PollEvents() override { return std::exchange(queued, {}); }
    Display GetDisplay() const override { return display; }
    bool HasGraphics() const override { return false; }
    void Present() override {}
    void SetVSyncCount(int /*count*/) override {}
    void SetKeepAwake(bool /*keepAwake*/) override {}
    std::unique_ptr<AudioOutput> OpenAudio() override;
    void Pulse(float amplitude, float frequency) override { pulses.push_back({amplitude, frequency}); }

    float frameTime = 1.0F / 60;
    Display display;
    std::vector<RecordedPulse> pulses;

private:
    std::vector<HostEvent> queued;
};

}  // namespace Engine
