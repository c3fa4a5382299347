#pragma once

#include <cstdint>

/// The frame clock, in seconds.
namespace Engine::Time {

inline constexpr float kMaxFrameTime = 0.1F;

/// This frame's game time: its real time multiplied by the time scale as the frame began.
float Delta();
float UnscaledDelta();
/// Real time summed over all frames.
double Unscaled();
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

/// Begins a frame; called by `App`.
void Advance(float realSeconds);

}  // namespace Engine::Time
