#pragma once

#include "corvane/cv_branch/branch_rows.h"

namespace Corvane {

/// The health and damage multipliers of each difficulty level.
class CVDifficultyBranch final : public Engine::Asset {
public:
    struct Difficulty {
        void Describe(Fields& fields);

        /// This row plus `count` times `other`.
        Difficulty Add(const Difficulty& other, int count) const;

        float HealthMultiplier = 1;
        float DamageMultiplier = 1;
    };

    void Describe(Fields& fields) override;

    Difficulty operator[](int index) const { return BranchRows::At(Difficulties, Increment, index); }

    /// Added for each level past the last row.
    Difficulty Increment;
    std::vector<Difficulty> Difficulties;
};

}  // namespace Corvane
