#pragma once

#include <algorithm>
#include <span>

#include "support/bot.h"

/// The games that the report is made of. Each starts on a new save, just after the tutorials.
namespace Balance {

using Testing::Bot;

struct Attempt {
    int levelIndex = 0;
    Bot::Run run;
};

/// Two passes through the levels, or as far as `AttemptLimit` goes.
struct Campaign {
    /// Room for the attempts of twenty levels a pass.
    static constexpr int kMaxAttempts = 240;
    static constexpr int kAttemptsPerLevel = 6;

    /// Of both passes.
    int Levels() const { return 2 * levelsInAPass; }
    int AttemptLimit() const { return std::min(kAttemptsPerLevel * Levels(), kMaxAttempts); }

    std::span<const Attempt> Attempts() const { return std::span(attempts).first(attemptCount); }
    /// Over the level indices from `first` up to but without `last`.
    int AttemptsAt(int first, int last) const;

    std::array<Attempt, kMaxAttempts> attempts{};
    std::size_t attemptCount = 0;
    int levelsCleared = 0;
    /// As many as the data lists.
    int levelsInAPass = 0;
};

/// With every hero that is unlocked by then, each at `heroLevel`.
Bot::Run PlayLevel(int levelIndex, Bot::Style style, int heroLevel, int seed);
/// Always plays the highest level and spends all it earns. On even seeds it keeps its first four heroes, on
/// odd ones it fields the newest.
Campaign PlayCampaign(int seed);

}  // namespace Balance
