#pragma once

#include <vector>

#include "data/prelude.h"

namespace Dumbwaiter {

/// The bonus to one stat that a hero has at each level. The table goes on past its last entry in even steps.
struct HeroUpgradeValues final : Engine::Asset {
    void Describe(Fields& fields) override;

    /// 0 for an empty table.
    int GetValue(int level) const;

    std::vector<int> Values;
    int IncrementPerOutOfIndex = 0;
};

}  // namespace Dumbwaiter
