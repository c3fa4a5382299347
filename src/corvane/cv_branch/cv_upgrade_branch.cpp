#include "corvane/cv_branch/cv_upgrade_branch.h"

namespace Corvane {

void CVUpgradeBranch::UpgradeData::Describe(Fields& fields) {
    fields.Optional("Cost", Cost);
    fields.Optional("Value", Value);
}

CVUpgradeBranch::UpgradeData CVUpgradeBranch::UpgradeData::Add(const UpgradeData& other, int count) const {
    return {BranchRows::AddSteps(Cost, other.Cost, count), Value + other.Value * static_cast<float>(count)};
}

void CVUpgradeBranch::Describe(Fields& fields) {
    BranchRows::Describe(fields, "Upgrades", Upgrades);
    fields.Optional("DefaultUpgrade", DefaultUpgrade);
    fields.Optional("MaxLevel", MaxLevel);
}

std::optional<CVUpgradeBranch::UpgradeData> CVUpgradeBranch::operator[](int index) const {
    return BranchRows::Below(MaxLevel, Upgrades, DefaultUpgrade, index);
}

bool CVUpgradeBranch::CanUpgrade(int index, int currency) const {
    const auto next = BranchRows::Next(MaxLevel, Upgrades, DefaultUpgrade, index);
    return next && next->CanUpgrade(currency);
}

}  // namespace Corvane
