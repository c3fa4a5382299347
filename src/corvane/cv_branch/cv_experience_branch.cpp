#include "corvane/cv_branch/cv_experience_branch.h"

namespace Corvane {

void CVExperienceBranch::ExperienceData::Describe(Fields& fields) {
    fields.Optional("RequiredExperience", RequiredExperience);
    fields.Optional("PlayerLevel", PlayerLevel);
}

CVExperienceBranch::ExperienceData CVExperienceBranch::ExperienceData::Add(const ExperienceData& other,
                                                                           int count) const {
    return {BranchRows::AddSteps(RequiredExperience, other.RequiredExperience, count),
            PlayerLevel + other.PlayerLevel * static_cast<float>(count)};
}

void CVExperienceBranch::Describe(Fields& fields) {
    BranchRows::Describe(fields, "Experiences", Experiences);
    fields.Optional("DefaultExperience", DefaultExperience);
    fields.Optional("MaxLevel", MaxLevel);
}

std::optional<CVExperienceBranch::ExperienceData> CVExperienceBranch::operator[](int index) const {
    return BranchRows::Below(MaxLevel, Experiences, DefaultExperience, index);
}

bool CVExperienceBranch::CanGainExperience(int index, int experience) const {
    const auto next = BranchRows::Next(MaxLevel, Experiences, DefaultExperience, index);
    return next && next->CanGainExperience(experience);
}

}  // namespace Corvane
