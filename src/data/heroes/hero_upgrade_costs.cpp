#include "data/heroes/hero_upgrade_costs.h"

#include "engine/core/saturate.h"

namespace Dumbwaiter {

HeroUpgradeCosts::HeroUpgrade HeroUpgradeCosts::HeroUpgrade::NextUpgrade(int increment, int count) const {
    return {Engine::Saturate(Cost + std::int64_t{increment} * count)};
}

void HeroUpgradeCosts::Describe(Fields& fields) {
    fields.Required("Upgrades", Upgrades);
    fields.Optional("MaxLevel", MaxLevel);
    fields.Optional("CostIncreasePerOutOfIndex", CostIncreasePerOutOfIndex);
    fields.Check("Upgrades", "needs at least one entry", [this] { return !Upgrades.empty(); });
}

std::optional<HeroUpgradeCosts::HeroUpgrade> HeroUpgradeCosts::operator[](int index) const {
    if (IsMaxLevel(index)) return std::nullopt;
    const int lastIndex = static_cast<int>(Upgrades.size()) - 1;
    if (index <= lastIndex) return Upgrades.at(index);
    const HeroUpgrade& last = Upgrades.at(lastIndex);
    return last.NextUpgrade(CostIncreasePerOutOfIndex < 0 ? last.Cost : CostIncreasePerOutOfIndex,
                            index - lastIndex);
}

int HeroUpgradeCosts::GetCostForLevel(int index) const {
    const auto entry = (*this)[index];
    return entry ? entry->Cost : -1;
}

bool HeroUpgradeCosts::CanUpgrade(int index, int currency) const {
    const auto entry = (*this)[index];
    return entry && entry->CanUpgrade(currency);
}

}  // namespace Dumbwaiter
