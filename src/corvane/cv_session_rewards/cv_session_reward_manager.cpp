/*
 * Builds a weighted pool from the definitions that fit the current stage and wave, and draws
 * offers from a copy of it. `PickRewards` therefore changes nothing; the pool changes when a
 * reward is gained, when progress is set, or through the public add and remove calls. A gain
 * updates the record and the pool before it raises `OnAnyRewardGain`, so listeners find both up to
 * date.
 */
#include "corvane/cv_session_rewards/cv_session_reward_manager.h"

#include <stdexcept>

#include <fmt/core.h>

#include "corvane/essentials/extensions/list_extensions.h"

namespace Corvane {

void CVSessionRewardManager::SetProgress(int stage, int wave) {
    _stage = stage;
    _wave = wave;
    CalculateRewards();
}

void CVSessionRewardManager::CalculateRewards() {
    pool.clear();
    for (const CVSessionRewardSO* reward : SessionRewards) {
        if (IsEligible(*reward)) AddToPool(*reward);
    }
}

CVSessionRewardManager::Rewards CVSessionRewardManager::PickRewards(int count,
                                                                    const Filter& condition) const {
    if (count < 0)
        throw std::invalid_argument(fmt::format("cannot pick {} rewards: a count is never negative", count));
    Rewards candidates = pool;
    if (condition)
        std::erase_if(candidates, [&](const CVSessionRewardSO* reward) { return !condition(*reward); });

    // Every slot starts as null, so stopping early leaves the rest null.
    Rewards picked(count);
    for (const CVSessionRewardSO*& slot : picked) {
        if (candidates.empty()) break;
        slot = ListExtensions::PickRandom(candidates);
        // Removes all entries of the drawn reward, which keeps the picks distinct. With two
        // rewards of weights 50 and 25, the first has 50 chances in 75; once it is drawn only the
        // other remains, and a third slot stays null.
        ListExtensions::RemoveAll(candidates, slot);
    }
    return picked;
}

void CVSessionRewardManager::GainSessionReward(const CVSessionRewardSO& reward) {
    GainedRewardsByOrder.push_back(&reward);
    const int count = ++GainedRewards[&reward];
    // With a limit of 3 the third gain removes it; with the default of 0 the first gain already
    // does, since 1 >= 0.
    if (reward.IsSingleTime || count >= reward.CollectLimit) RemoveFromPool(reward);
    if (reward.IsSingleTime && reward.NextReward) AddToPool(*reward.NextReward);
    OnAnyRewardGain.Raise(reward);
}

int CVSessionRewardManager::CountOf(const CVSessionRewardSO& reward) const {
    const int* count = GainedRewards.TryGetValue(&reward);
    return count ? *count : 0;
}

void CVSessionRewardManager::AddToPool(const CVSessionRewardSO& reward) {
    ListExtensions::Add(pool, &reward, reward.Commonality);
}

void CVSessionRewardManager::RemoveFromPool(const CVSessionRewardSO& reward) {
    ListExtensions::RemoveAll(pool, &reward);
}

bool CVSessionRewardManager::IsEligible(const CVSessionRewardSO& reward) const {
    const Filter& filter = *PoolGenerationFilter;
    return _stage >= reward.AvailableAt && _wave >= reward.AvailableWavesMin &&
           _wave <= reward.AvailableWavesMax && (!filter || filter(reward));
}

}  // namespace Corvane
