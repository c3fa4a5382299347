#pragma once

#include <functional>
#include <vector>

#include "corvane/cv_session_rewards/cv_session_reward_so.h"
#include "corvane/essentials/base/singleton.h"

namespace Corvane {

/// Keeps the weighted pool of the rewards that can be offered now, and the record of those gained.
class CVSessionRewardManager final : public Singleton<CVSessionRewardManager> {
public:
    using Rewards = std::vector<const CVSessionRewardSO*>;
    using Filter = std::function<bool(const CVSessionRewardSO&)>;
    using SessionRewardCountDictionary = SerializedDictionary<const CVSessionRewardSO*, int>;

    /// A further test of eligibility that a game may assign.
    static inline Engine::AppLocal<Filter> PoolGenerationFilter;

    void Describe(Fields& fields) override { fields.Optional("SessionRewards", SessionRewards); }

    /// Also rebuilds the pool.
    void SetProgress(int stage, int wave);
    /// Rebuilds the pool from the definitions alone: spent rewards return and unlocked follow-ups leave.
    void CalculateRewards();
    /// `count` slots with distinct rewards, drawn by weight; those that cannot be filled are null. A negative
    /// count throws `std::invalid_argument`.
    Rewards PickRewards(int count, const Filter& condition = {}) const;
    void GainSessionReward(const CVSessionRewardSO& reward);
    int CountOf(const CVSessionRewardSO& reward) const;

    /// Whether or not it is eligible.
    void AddToPool(const CVSessionRewardSO& reward);
    void RemoveFromPool(const CVSessionRewardSO& reward);

    Event<const CVSessionRewardSO&> OnAnyRewardGain;
    /// Every reward of the game.
    Rewards SessionRewards;
    Rewards GainedRewardsByOrder;
    SessionRewardCountDictionary GainedRewards;

private:
    void OnAwake() override { CalculateRewards(); }

    bool IsEligible(const CVSessionRewardSO& reward) const;

    /// Each reward once for every unit of its weight.
    Rewards pool;
    int _stage = 0;
    int _wave = 0;
};

}  // namespace Corvane
