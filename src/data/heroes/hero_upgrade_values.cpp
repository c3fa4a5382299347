#include "data/heroes/hero_upgrade_values.h"

#include "engine/core/saturate.h"

namespace Dumbwaiter {

void HeroUpgradeValues::Describe(Fields& fields) {
    fields.Optional("Values", Values);
    fields.Optional("IncrementPerOutOfIndex", IncrementPerOutOfIndex);
}

int HeroUpgradeValues::GetValue(int level) const {
    if (Values.empty()) return 0;
    const std::int64_t levelsPastTheEnd = level - (std::ssize(Values) - 1);
    if (levelsPastTheEnd <= 0) return Values.at(level);
    return Engine::Saturate(Values.back() + IncrementPerOutOfIndex * levelsPastTheEnd);
}

}  // namespace Dumbwaiter
