#include "data/levels/difficulty_data.h"

#include <algorithm>
#include <cstdlib>

namespace Dumbwaiter {
namespace {

/// The remainder is the entry and the quotient the pass.
std::div_t Locate(int level, const std::vector<float>& list) {
    if (list.empty()) throw std::out_of_range("a difficulty list is empty");
    return std::div(level, static_cast<int>(list.size()));
}

}  // namespace

void DifficultyData::Describe(Fields& fields) {
    fields.Optional("LoopMultiplier", LoopMultiplier);
    fields.Required("HealthMultipliers", HealthMultipliers);
    fields.Required("DamageMultipliers", DamageMultipliers);
    fields.Check("HealthMultipliers", "needs at least one entry, and all above 0", [this] {
        return !HealthMultipliers.empty() &&
               *std::min_element(HealthMultipliers.begin(), HealthMultipliers.end()) > 0;
    });
    fields.Check("DamageMultipliers", "needs at least one entry",
                 [this] { return !DamageMultipliers.empty(); });
}

float DifficultyData::GetHealthMultiplier(int level) const {
    const std::div_t place = Locate(level, HealthMultipliers);
    return GetHealthMultiplier(place.rem, place.quot);
}

float DifficultyData::GetDamageMultiplier(int level) const {
    const std::div_t place = Locate(level, DamageMultipliers);
    return GetDamageMultiplier(place.rem, place.quot);
}

float DifficultyData::GetHealthMultiplier(int level, int loop) const {
    return HealthMultipliers.at(level) + LoopMultiplier * static_cast<float>(loop);
}

float DifficultyData::GetDamageMultiplier(int level, int loop) const {
    return DamageMultipliers.at(level) + LoopMultiplier * static_cast<float>(loop);
}

}  // namespace Dumbwaiter
