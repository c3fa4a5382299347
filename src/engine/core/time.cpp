#include "engine/core/time.h"

#include <algorithm>
#include <optional>

#include "engine/core/app_local.h"

namespace Engine::Time {
namespace {

struct Clock {
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    float hostDelta = 0;
    double unscaled = 0;
    std::int64_t frameCount = 0;
    std::optional<std::chrono::steady_clock::time_point> frameStart;
};

AppLocal<Clock> clock;

}  // namespace

float Delta() {
    return clock->delta;
}
float UnscaledDelta() {
    return clock->unscaledDelta;
}
float HostDelta() {
    return clock->hostDelta;
}
double Unscaled() {
    return clock->unscaled;
}
std::int64_t FrameCount() {
    return clock->frameCount;
}
std::chrono::steady_clock::time_point FrameStart() {
    return clock->frameStart.value_or(std::chrono::steady_clock::now());
}
float Scale() {
    return clock->scale;
}
void SetScale(float scale) {
    clock->scale = scale;
}

void Advance(float realSeconds) {
    clock->hostDelta = std::max(realSeconds, 0.0F);
    clock->unscaledDelta = std::clamp(realSeconds, 0.0F, kMaxFrameTime);
    clock->delta = clock->unscaledDelta * clock->scale;
    clock->unscaled += clock->unscaledDelta;
    ++clock->frameCount;
    clock->frameStart = std::chrono::steady_clock::now();
}

bool Elapsed::Reached(float seconds) const {
    // Far above the error of summed float frame times, and far below any frame.
    constexpr double kSlack = 1e-6;
    return !(total < seconds * (1 - kSlack));
}

}  // namespace Engine::Time
