#pragma once

#include "corvane/cv_branch/branch_rows.h"

namespace Corvane {

/// The cost and value of each level of an upgrade.
class CVUpgradeBranch final : public Engine::Asset {
public:
    struct UpgradeData {
        void Describe(Fields& fields);

        /// This row plus `count` times `other`.
        UpgradeData Add(const UpgradeData& other, int count) const;
        bool CanUpgrade(int currency) const { return currency >= Cost; }

        int Cost = 0;
        float Value = 0;
    };

    void Describe(Fields& fields) override;

    /// Nothing for an authored row from `MaxLevel` on.
    std::optional<UpgradeData> operator[](int index) const;
    bool IsMaxLevel(int index) const { return BranchRows::IsMaxLevel(MaxLevel, index); }
    /// Whether the level after `index` is affordable.
    bool CanUpgrade(int index, int currency) const;

    std::vector<UpgradeData> Upgrades;
    /// Added for each level past the last row.
    UpgradeData DefaultUpgrade;
    /// Negative for none.
    int MaxLevel = -1;
};

}  // namespace Corvane
