#pragma once

#include <vector>

#include "data/prelude.h"

namespace Dumbwaiter {

/// Factors on the foes' health and damage: one entry for each level index, plus `LoopMultiplier` for every
/// completed pass through a list.
struct DifficultyData final : Engine::Asset {
    static constexpr std::string_view Health = "Health";
    static constexpr std::string_view Damage = "Damage";

    void Describe(Fields& fields) override;

    float GetHealthMultiplier(int level) const;
    float GetDamageMultiplier(int level) const;
    float GetHealthMultiplier(int level, int loop) const;
    float GetDamageMultiplier(int level, int loop) const;

    float LoopMultiplier = 0.25F;
    std::vector<float> HealthMultipliers;
    std::vector<float> DamageMultipliers;
};

}  // namespace Dumbwaiter
