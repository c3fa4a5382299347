#include "corvane/cv_branch/cv_difficulty_branch.h"

namespace Corvane {

void CVDifficultyBranch::Difficulty::Describe(Fields& fields) {
    fields.Optional("HealthMultiplier", HealthMultiplier);
    fields.Optional("DamageMultiplier", DamageMultiplier);
}

CVDifficultyBranch::Difficulty CVDifficultyBranch::Difficulty::Add(const Difficulty& other, int count) const {
    const auto steps = static_cast<float>(count);
    return {HealthMultiplier + other.HealthMultiplier * steps,
            DamageMultiplier + other.DamageMultiplier * steps};
}

void CVDifficultyBranch::Describe(Fields& fields) {
    fields.Optional("Increment", Increment);
    BranchRows::Describe(fields, "Difficulties", Difficulties);
}

}  // namespace Corvane
