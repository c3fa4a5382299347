#pragma once

#include <chrono>
#include <optional>

namespace Engine {

/// Paces frames by sleeping.
class FrameClock {
public:
    /// As `Host::WaitForFrame`. The first frame is due at once and takes no time.
    float WaitForFrame(int targetFrameRate);

private:
    using Clock = std::chrono::steady_clock;

    std::optional<Clock::time_point> lastFrame;
    Clock::time_point due;
};

}  // namespace Engine
