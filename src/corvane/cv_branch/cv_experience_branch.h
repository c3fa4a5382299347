#pragma once

#include "corvane/cv_branch/branch_rows.h"

namespace Corvane {

/// The experience needed for each player level.
class CVExperienceBranch final : public Engine::Asset {
public:
    struct ExperienceData {
        void Describe(Fields& fields);

        /// This row plus `count` times `other`.
        ExperienceData Add(const ExperienceData& other, int count) const;
        bool CanGainExperience(int experience) const { return experience >= RequiredExperience; }

        int RequiredExperience = 0;
        float PlayerLevel = 0;
    };

    void Describe(Fields& fields) override;

    /// Nothing for an authored row from `MaxLevel` on.
    std::optional<ExperienceData> operator[](int index) const;
    bool IsMaxLevel(int index) const { return BranchRows::IsMaxLevel(MaxLevel, index); }
    /// Whether `experience` reaches the level after `index`.
    bool CanGainExperience(int index, int experience) const;

    std::vector<ExperienceData> Experiences;
    /// Added for each level past the last row.
    ExperienceData DefaultExperience;
    /// Negative for none.
    int MaxLevel = -1;
};

}  // namespace Corvane
