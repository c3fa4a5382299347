#pragma once

#include <cstdint>

#include "engine/core/math.h"

/// The one random generator. The same seed gives the same draws on every machine.
namespace Engine::Random {

void Seed(std::uint64_t seed);

/// From 0 to 1, both included.
float Value();
/// From `min` to `max`, both included.
float Range(float min, float max);
/// From `min` up to but not including `max`; `min` when they are equal. Always one draw.
int Range(int min, int max);
Vec2 InsideUnitCircle();

}  // namespace Engine::Random
