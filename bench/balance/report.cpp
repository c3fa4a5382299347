#include "balance/report.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

namespace Balance {
namespace {

using Run = Bot::Run;
using Runs = std::vector<Run>;

/// One figure of each of some things; all its statistics are 0 when there are none.
class Sample {
public:
    Sample(const auto& things, const auto& figure) {
        for (const auto& thing : things) values.push_back(static_cast<double>(std::invoke(figure, thing)));
        if (values.empty()) values.push_back(0);
        std::ranges::sort(values);
    }

    double Min() const { return values.front(); }
    double Max() const { return values.back(); }
    double Median() const { return (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2; }
    double Sum() const { return std::accumulate(values.begin(), values.end(), 0.0); }
    double Mean() const { return Sum() / static_cast<double>(values.size()); }
    double Percent() const { return 100 * Mean(); }
    std::string Spread() const {
        return fmt::format("median {:.3g}, {:.3g} to {:.3g}", Median(), Min(), Max());
    }

private:
    std::vector<double> values;
};

Runs RunsAt(const std::vector<Campaign>& campaigns, int first, int last) {
    Runs runs;
    for (const Campaign& campaign : campaigns) {
        for (const Attempt& attempt : campaign.Attempts()) {
            if (first <= attempt.levelIndex && attempt.levelIndex < last) runs.push_back(attempt.run);
        }
    }
    return runs;
}

Runs Won(Runs runs) {
    std::erase_if(runs, [](const Run& run) { return !run.won; });
    return runs;
}

Sample Tries(const std::vector<Campaign>& campaigns, int first, int last) {
    return {campaigns, [&](const Campaign& campaign) { return campaign.AttemptsAt(first, last); }};
}

class Aims {
public:
    void Row(std::string_view aim, const std::string& figure, bool isMet) {
        fmt::print("{:<7} {:<66} {}\n", isMet ? "met" : "NOT MET", aim, figure);
        areAllMet = areAllMet && isMet;
    }

    bool areAllMet = true;
};

void CheckSingleLevels(Aims& aims, const Results& results) {
    const double wins = Sample(results.firstLevel, &Run::won).Percent();
    aims.Row("The starting heroes win level 1 at least 90% of the time", fmt::format("{:.0f}%", wins),
             wins >= 90);
    const double losses = 100 - Sample(results.secondLevelWithoutFood, &Run::won).Percent();
    aims.Row("Buying nothing loses level 2 at least 90% of the time", fmt::format("{:.0f}%", losses),
             losses >= 90);
}

void CheckCampaigns(Aims& aims, const std::vector<Campaign>& campaigns) {
    const Sample cleared(campaigns, &Campaign::levelsCleared);
    const Sample first = Tries(campaigns, 0, kLevelsInAPass);
    aims.Row("Every campaign clears the five levels in 7 to 15 runs", first.Spread(),
             cleared.Min() >= kLevelsInAPass && first.Min() >= 7 && first.Max() <= 15);

    double mostTries = 0;
    for (int level = 0; level < kLevelsInAPass; ++level)
        mostTries = std::max(mostTries, Tries(campaigns, level, level + 1).Median());
    aims.Row("None of them takes more than 5 tries at the median", fmt::format("at most {}", mostTries),
             mostTries <= 5);

    const Sample second = Tries(campaigns, kLevelsInAPass, kCampaignLevels);
    aims.Row("The second pass takes more runs", second.Spread(), second.Median() > first.Median());
    aims.Row(fmt::format("Every campaign ends its second pass within {} runs in all", Campaign::kMaxAttempts),
             fmt::format("at least {} levels cleared", cleared.Min()), cleared.Min() == kCampaignLevels);
}

void CheckRuns(Aims& aims, const Results& results) {
    Runs runs = RunsAt(results.campaigns, 0, kCampaignLevels);
    runs.insert(runs.end(), results.firstLevel.begin(), results.firstLevel.end());

    const Sample minutes(Won(runs), [](const Run& run) { return run.seconds / 60; });
    aims.Row("A won run lasts 2 to 6 minutes", minutes.Spread(), minutes.Min() >= 2 && minutes.Max() <= 6);
    const Sample boss(Won(runs), &Run::bossSeconds);
    aims.Row("A won boss fight lasts 15 seconds, so the shaft's end arrives", boss.Spread(),
             boss.Min() >= 15);
    const double affordable =
        100 * Sample(runs, &Run::affordableShops).Sum() / Sample(runs, &Run::paidShops).Sum();
    aims.Row("From the second floor on, most shops offer something affordable",
             fmt::format("{:.0f}%", affordable), affordable > 50);

    runs.insert(runs.end(), results.secondLevelWithoutFood.begin(), results.secondLevelWithoutFood.end());
    const Sample ended(runs, &Run::ended);
    aims.Row("Every run ends", fmt::format("{} of {}", ended.Sum(), runs.size()), ended.Min() > 0);
}

}  // namespace

void PrintLevels(const std::vector<Campaign>& campaigns) {
    fmt::print(
        "        tries      won runs:                       all runs:\n"
        "level   mean  max  seconds  boss  health  tier 3   health after each floor\n");
    for (int level = 0; level < kCampaignLevels; ++level) {
        const Runs runs = RunsAt(campaigns, level, level + 1);
        const Runs won = Won(runs);
        const Sample tries = Tries(campaigns, level, level + 1);
        fmt::print("{:5} {:6.1f} {:4} {:8.0f} {:5.0f} {:6.0f}% {:6.0f}%  ", level + 1, tries.Mean(),
                   tries.Max(), Sample(won, &Run::seconds).Mean(), Sample(won, &Run::bossSeconds).Mean(),
                   Sample(won, &Run::healthLeft).Percent(),
                   Sample(won, [](const Run& run) { return run.highestTier >= 3; }).Percent());
        for (int floor = 0; floor < Sample(runs, &Run::floorsCleared).Max(); ++floor)
            fmt::print("{:4.0f}", Sample(runs, [&](const Run& run) {
                                      return run.healthAfterFloor.at(floor);
                                  }).Percent());
        fmt::print("\n");
    }
    fmt::print("\n");
}

bool PrintAims(const Results& results) {
    Aims aims;
    CheckSingleLevels(aims, results);
    CheckCampaigns(aims, results.campaigns);
    CheckRuns(aims, results);
    return aims.areAllMet;
}

}  // namespace Balance
