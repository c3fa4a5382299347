#pragma once

#include <optional>
#include <vector>

#include "data/prelude.h"

namespace Dumbwaiter {

/// The soft-currency price of raising a hero to each level. Heroes start at level 1, so the first upgrade
/// reads entry 2. The table goes on past its last entry in even steps.
struct HeroUpgradeCosts final : Engine::Asset {
    struct HeroUpgrade {
        void Describe(Fields& fields) { fields.Required("Cost", Cost); }

        HeroUpgrade NextUpgrade(int increment, int count) const;
        bool CanUpgrade(int currency) const { return currency >= Cost; }

        int Cost = 0;
    };

    void Describe(Fields& fields) override;

    /// By target level; nothing from `MaxLevel` on.
    std::optional<HeroUpgrade> operator[](int index) const;
    /// -1 when there is no entry.
    int GetCostForLevel(int index) const;
    bool IsMaxLevel(int index) const { return MaxLevel >= 0 && index >= MaxLevel; }
    bool CanUpgrade(int index, int currency) const;

    std::vector<HeroUpgrade> Upgrades;
    /// Negative for no cap.
    int MaxLevel = -1;
    /// Negative to step by the last entry's cost.
    int CostIncreasePerOutOfIndex = -1;
};

}  // namespace Dumbwaiter
