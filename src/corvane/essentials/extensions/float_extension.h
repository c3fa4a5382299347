#pragma once

#include "engine/core/random.h"

namespace Corvane::FloatExtension {

/// True with that chance, from 0 to 1. A chance that is not above 0 makes no draw.
inline bool RollChance(float chance) {
    return chance > 0 && Engine::Random::Value() <= chance;
}

}  // namespace Corvane::FloatExtension
