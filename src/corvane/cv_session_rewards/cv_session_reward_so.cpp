/*
 * Binds the reward's members to their data names, every one of them optional.
 */
#include "corvane/cv_session_rewards/cv_session_reward_so.h"

namespace Corvane {

void CVSessionRewardSO::Describe(Fields& fields) {
    fields.Optional("DisplayName", DisplayName);
    fields.Optional("IsSingleTime", IsSingleTime);
    fields.Optional("CollectLimit", CollectLimit);
    fields.Optional("NextReward", NextReward);
    fields.Optional("Image", Image);
    fields.Optional("details", details);
    fields.Optional("AvailableAt", AvailableAt);
    fields.Optional("AvailableWavesMin", AvailableWavesMin);
    // The manager tests both wave limits inclusively, so with both at their default of 0 the
    // reward is eligible at wave 0 only.
    fields.Optional("AvailableWavesMax", AvailableWavesMax);
    fields.Optional("Commonality", Commonality);
    fields.Optional("Values", Values);
    fields.Optional("SelectSFX", SelectSFX);
    fields.Optional("SelectSFXVolume", SelectSFXVolume);
}

}  // namespace Corvane
