#include "engine/host/frame_clock.h"

#include <algorithm>
#include <thread>

namespace Engine {

float FrameClock::WaitForFrame(int targetFrameRate) {
    using namespace std::chrono_literals;
    const Clock::duration period = targetFrameRate > 0 ? Clock::duration(1s) / targetFrameRate : 0s;
    // Counting from the last deadline keeps oversleeping from adding up; a late frame is not made up for.
    due = lastFrame ? std::max(due + period, Clock::now()) : Clock::now();
    std::this_thread::sleep_until(due);

    const Clock::time_point now = Clock::now();
    const std::chrono::duration<float> elapsed = now - lastFrame.value_or(now);
    lastFrame = now;
    return elapsed.count();
}

}  // namespace Engine
