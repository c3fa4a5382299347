#pragma once

#include <chrono>
#include <cstdint>

/// The frame clock, in seconds.
namespace Engine::Time {

inline constexpr float kMaxFrameTime = 0.1F;

/// This frame's game time: its real time multiplied by the time scale as the frame began.
float Delta();
float UnscaledDelta();
/// This frame's real time as the host's clock measured it, before the cap on a frame's time.
float HostDelta();
/// Real time summed over all frames.
double Unscaled();
std::int64_t FrameCount();
/// When this frame's work began, by the steady clock; before the first frame, now.
std::chrono::steady_clock::time_point FrameStart();

float Scale();
void SetScale(float scale);

/// Begins a frame; called by `App`.
void Advance(float realSeconds);

/// Frame times summed for a wait, which ends on the first frame that reaches its length: the sum is kept in
/// double, and the rounding of each frame's float time is forgiven, so 50 frames of 1/50 s make 1 s.
class Elapsed {
public:
    void Add(float seconds) { total += seconds; }
    /// Always for 0 or less.
    bool Reached(float seconds) const;
    float Seconds() const { return static_cast<float>(total); }

private:
    double total = 0;
};

}  // namespace Engine::Time
