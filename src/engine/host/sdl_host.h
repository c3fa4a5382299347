#pragma once

#include <memory>
#include <string>

#include "engine/host/frame_clock.h"
#include "engine/host/host.h"

namespace Engine {

/// The real machine: a resizable window with a GL ES 3.0 context. Only one exists at a time.
class SdlHost final : public Host {
public:
    struct Options {
        std::string title;
        /// On a display that is too small, the window opens at the largest size of this shape that fits.
        Vec2i size{540, 960};
        /// Draws at exactly `size` without a display, and plays no sound; for tests and benchmarks.
        bool offscreen = false;
    };

    /// Throws `HostError` when there is no display or no GL ES 3.0.
    explicit SdlHost(const Options& options);
    ~SdlHost() override;

    float WaitForFrame(int targetFrameRate) override { return clock.WaitForFrame(targetFrameRate); }
    std::vector<HostEvent> PollEvents() override;
    Display GetDisplay() const override;
    bool HasGraphics() const override { return true; }
    void Present() override;
    void SetVSyncCount(int count) override;
    void SetKeepAwake(bool keepAwake) override;
    std::unique_ptr<AudioOutput> OpenAudio() override;
    void Pulse(float amplitude, float frequency) override;
    char DecimalSeparator() const override;

private:
    struct Native;

    std::unique_ptr<Native> native;
    FrameClock clock;
};

}  // namespace Engine
