#pragma once

#include "engine/core/math.h"

namespace Engine {

/// How long a pulse lasts on a device whose motor has one pitch: a higher frequency, from 0 to 1, becomes
/// a shorter, sharper pulse.
inline float PulseMilliseconds(float frequency) {
    constexpr float kDull = 40;
    constexpr float kSharp = 15;
    return Lerp(kDull, kSharp, Clamp01(frequency));
}

}  // namespace Engine
